/*
 * Checks that enforcement and Graph consent are read as two separate answers and folded into one
 * summary line, and that changing enforcement returns both the write's own answer and an overview
 * read afterwards. The service runs over a scripted platform, whose fields set the answers and
 * count the reads, or over the unbound one. Tasks are finished by taking Result directly, so no
 * dispatcher is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/administration/contracts/NoPlatform.h"
#include "modules/administration/services/SecurityService.h"
#include "support/ScriptedPlatform.h"

namespace modules::administration {
namespace {

TEST(SecurityOverview, SummarisesEnforcementAndConsent) {
  using Config = PlatformAnswer<SecurityState>;
  using Consent = PlatformAnswer<GraphConsent>;
  struct Case {
    Config config;
    Consent consent;
    const char* summary;
  };
  // An answer that did not arrive reads "unknown", whether it failed, was refused or needs a
  // sign-in, and leaves the other half untouched. In GraphConsent the first flag decides first:
  // {false, true} gives "Graph fallback off" although the second flag is true.
  const std::vector<Case> cases = {
      {Config::Answered(SecurityState{true}), Consent::Answered(GraphConsent{false, true}),
       "Enforcement on · Graph fallback off"},
      {Config::Failed("x"), Consent::Answered(GraphConsent{true, true}),
       "Enforcement unknown · Graph consent granted"},
      {Config::SignedOut("x"), Consent::Answered(GraphConsent{true, false}),
       "Enforcement unknown · Graph consent missing"},
      {Config::Answered(SecurityState{false}), Consent::Refused("x"),
       "Enforcement off · Graph consent unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ((SecurityOverview{c.config, c.consent}.Summary()), c.summary);
}

TEST(SecurityService, ReadsTheConfigurationThenTheConsent) {
  auto platform = std::make_shared<ScriptedPlatform>();
  const SecurityOverview overview = SecurityService(platform).ReadAsync().Result();
  EXPECT_EQ(overview.Config, platform->config);
  EXPECT_EQ(overview.Consent, platform->consent);
  EXPECT_EQ(overview.Summary(), "Enforcement on · Graph consent granted");
  EXPECT_EQ(platform->configReads, 1);
  EXPECT_EQ(platform->consentReads, 1);
}

TEST(SecurityService, ReadsTheOverviewAgainWhateverTheWriteAnswered) {
  const std::string unbound = NoPlatform::Sentence;
  SecurityService unboundService(std::make_shared<NoPlatform>());
  EXPECT_EQ(unboundService.ReadAsync().Result().Summary(), "Enforcement unknown · Graph consent unknown");
  const auto [unboundWrite, unboundOverview] = unboundService.SetEnforcementAsync(true).Result();
  EXPECT_EQ(unboundWrite, PlatformAnswer<Done>::Unreachable(unbound));
  EXPECT_EQ(unboundOverview.Summary(), "Enforcement unknown · Graph consent unknown");

  auto platform = std::make_shared<ScriptedPlatform>();
  // The refused write asks for off, yet the overview says on: it comes from the read after the
  // write, not from the requested value.
  platform->written = PlatformAnswer<Done>::Refused("Refused this account (403).");
  const auto [refused, fresh] = SecurityService(platform).SetEnforcementAsync(false).Result();
  EXPECT_EQ(refused, PlatformAnswer<Done>::Refused("Refused this account (403)."));
  EXPECT_EQ(fresh.Summary(), "Enforcement on · Graph consent granted");
  EXPECT_EQ(platform->configReads, 1) << "re-read after the refused write";

  // Same platform object, so only the write's answer differs from the step above; now the
  // requested value shows.
  platform->written = PlatformAnswer<Done>::Answered(Done{});
  const auto [done, after] = SecurityService(platform).SetEnforcementAsync(false).Result();
  EXPECT_TRUE(done.IsAnswered());
  EXPECT_EQ(after.Summary(), "Enforcement off · Graph consent granted");
}

}  // namespace
}  // namespace modules::administration
