/*
 * Drives AdministrationSession through opening and signing in, with scripted platforms in place of
 * real ones. An opening reads the edition first and, if that was answered, the account and the
 * security configuration, then condenses them into one SessionState that is both returned and kept
 * as State(). The tests cover which read decides the mode, what happens when two openings overlap,
 * and how a sign-in leads into an opening. Clock and time zone are fixed where the attempt time is
 * compared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ScopedTimeZone.h"
#include "modules/administration/contracts/NoPlatform.h"
#include "modules/administration/contracts/NoSignIn.h"
#include "modules/administration/services/AdministrationSession.h"
#include "support/ScriptedPlatform.h"

namespace modules::administration {
namespace {

// 1 March 2025 08:30 UTC.
class FixedClock : public base::TimeProvider {
 public:
  std::chrono::system_clock::time_point GetUtcNow() const override {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1740817800));
  }
};

// The count goes up before the failure is decided, so it counts attempts and not successes. A
// failure arrives as a faulted task and is not thrown from the call.
class CountingSignIn : public ISignIn {
 public:
  bool CanSignIn() const override { return true; }
  base::Task<> SignInAsync(base::CancellationToken) override {
    ++signIns;
    if (fails) return base::FromException(std::make_exception_ptr(base::InvalidOperationException("no")));
    return base::Task<>::CompletedTask();
  }
  int signIns = 0;
  bool fails = false;
};

// Takes the status and the security source separately, so that a test can pass one object for both
// or watch the reads of one alone. Unless given another, the session gets a sign-in that cannot
// sign in.
AdministrationSession SessionOver(std::shared_ptr<IPlatformStatus> status,
                                  std::shared_ptr<ISecurityAdmin> security,
                                  std::shared_ptr<ISignIn> signIn = std::make_shared<NoSignIn>()) {
  return AdministrationSession(std::move(status), std::move(security), std::make_shared<FixedClock>(),
                               std::move(signIn));
}

TEST(AdministrationSession, WithNoPlatformShowsNothingAndReadsNothingMore) {
  // The attempt time is written in local time, so the zone is pinned; otherwise the expected
  // offset would depend on the machine running the test.
  const base::ScopedTimeZone zone("Europe/Amsterdam");
  auto security = std::make_shared<ScriptedPlatform>();
  AdministrationSession session = SessionOver(std::make_shared<NoPlatform>(), security);
  // Before the first opening there is no state at all, which differs from a state whose mode is
  // NoEdition.
  EXPECT_EQ(session.State(), std::nullopt);
  EXPECT_FALSE(session.CanSignIn());

  const SessionState state = session.OpenAsync().Result();
  EXPECT_EQ(state.Mode, SessionMode::NoEdition);
  EXPECT_EQ(state.Reach, PlatformReach::Unreachable);
  EXPECT_EQ(state.Address, std::nullopt);
  EXPECT_EQ(state.Detail, "No platform is bound to this install. Set the platform URL in Settings.");
  EXPECT_EQ(state.Edition, std::nullopt);
  // Without an edition the session stops early and does not ask for the security configuration.
  EXPECT_EQ(security->configReads, 0);
  // The attempt time is local, with the zone's offset at that instant.
  EXPECT_TRUE(
      state.AttemptedAt.EqualsExact(base::DateTimeOffset(2025, 3, 1, 9, 30, 0, base::TimeSpan::FromHours(1))))
      << state.AttemptedAt.ToString();
  // The state returned and the state kept are equal, attempt time included.
  EXPECT_EQ(session.State(), state);
}

TEST(AdministrationSession, CondensesTheThreeReadsIntoOneState) {
  using Account = PlatformAnswer<SignedInAccount>;
  using Config = PlatformAnswer<SecurityState>;
  const Account ann =
      Account::Answered(SignedInAccount{"ann", "t", AdminOrganisation{"o", "Org", std::nullopt}});
  const Config on = Config::Answered(SecurityState{true, "oid", 1});
  // One row gives the three scripted answers and the state expected from them. An empty
  // accountName means that the state must name no account.
  struct Case {
    const char* name;
    PlatformAnswer<AdministrationEdition> edition;
    Account account;
    Config config;
    SessionMode mode;
    PlatformReach reach;
    std::optional<std::string> detail;
    std::optional<std::string> accountName;
  };
  const std::string unknownEdition =
      "The platform reported edition 'Customer', which this module does not know.";
  // The edition decides first: unanswered, it gives NoEdition with its own reach and detail. After
  // that a signed-out or refused read locks the session, and signed out wins over refused: account
  // 403 with configuration 401 gives SignedOut and "cfg 401". A read that merely failed or found
  // no answer does not lock, so "account unreachable" is still Open and just lacks a name.
  const std::vector<Case> cases = {
      {"open", PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Factory), ann, on,
       SessionMode::Open, PlatformReach::Answered, std::nullopt, "ann"},
      {"unknown edition", PlatformAnswer<AdministrationEdition>::Failed(unknownEdition), ann, on,
       SessionMode::NoEdition, PlatformReach::Failed, unknownEdition, std::nullopt},
      {"account signed out", PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer),
       Account::SignedOut("acc 401"), on, SessionMode::Locked, PlatformReach::SignedOut, "acc 401",
       std::nullopt},
      {"account refused, config signed out",
       PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer),
       Account::Refused("acc 403"), Config::SignedOut("cfg 401"), SessionMode::Locked,
       PlatformReach::SignedOut, "cfg 401", std::nullopt},
      {"config refused", PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer),
       ann, Config::Refused("cfg 403"), SessionMode::Locked, PlatformReach::Refused, "cfg 403", "ann"},
      {"account unreachable",
       PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer),
       Account::Unreachable("No answer."), on, SessionMode::Open, PlatformReach::Answered, std::nullopt,
       std::nullopt},
      {"config failed", PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer), ann,
       Config::Failed("x"), SessionMode::Open, PlatformReach::Answered, std::nullopt, "ann"},
  };
  for (const Case& c : cases) {
    auto platform = std::make_shared<ScriptedPlatform>();
    platform->edition = c.edition;
    platform->account = c.account;
    platform->config = c.config;
    // One scripted object serves both roles, so its counters cover all the reads of this opening.
    AdministrationSession session = SessionOver(platform, platform);
    const SessionState state = session.OpenAsync().Result();
    EXPECT_EQ(state.Mode, c.mode) << c.name;
    EXPECT_EQ(state.Reach, c.reach) << c.name;
    EXPECT_EQ(state.Detail, c.detail) << c.name;
    EXPECT_EQ(state.Account, c.accountName) << c.name;
    EXPECT_EQ(state.Address, "https://platform.test/") << c.name;
    const bool editionAnswered = c.edition.IsAnswered();
    // An unanswered edition still holds a default value, so the state must leave its edition empty
    // instead of copying that default.
    EXPECT_EQ(state.Edition, editionAnswered ? std::optional(c.edition.Value) : std::nullopt) << c.name;
    // The account's value is dereferenced only for rows that expect a name, since the other rows
    // may hold no account.
    EXPECT_EQ(state.Organisation, c.accountName ? c.account.Value->Organisation : std::nullopt) << c.name;
    // The follow-up reads happen once each after an answered edition and not at all otherwise.
    EXPECT_EQ(platform->accountReads, editionAnswered ? 1 : 0) << c.name;
    EXPECT_EQ(platform->configReads, editionAnswered ? 1 : 0) << c.name;
  }
}

// Opens whose edition reads the test completes in the order it likes.
class HeldEdition : public ScriptedPlatform {
 public:
  // Each call adds a pending source and returns its task, so the opening stays suspended until the
  // test sets a result. The index in held is the order in which the openings started.
  base::Task<PlatformAnswer<AdministrationEdition>> ReadEditionAsync(base::CancellationToken) override {
    return held.emplace_back().GetTask();
  }
  std::vector<base::TaskCompletionSource<PlatformAnswer<AdministrationEdition>>> held;
};

TEST(AdministrationSession, KeepsTheStateOfTheOpeningStartedLast) {
  const auto answered = PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer);
  const auto unreachable = PlatformAnswer<AdministrationEdition>::Unreachable("No answer.");
  // Runs both completion orders, since the last opening started must win whichever of them
  // finishes first.
  for (const bool olderFirst : {false, true}) {
    auto platform = std::make_shared<HeldEdition>();
    // Room for both sources up front keeps the first from being moved when the second is added
    // while its task is already awaited.
    platform->held.reserve(2);
    AdministrationSession session = SessionOver(platform, platform);
    auto older = session.OpenAsync();
    auto newer = session.OpenAsync();
    if (olderFirst) {
      platform->held[0].SetResult(unreachable);
      EXPECT_EQ(older.Result().Mode, SessionMode::NoEdition);
      // While the newer opening is still running, the older one may publish its state; it is
      // replaced once the newer one completes.
      EXPECT_EQ(session.State()->Mode, SessionMode::NoEdition);
      platform->held[1].SetResult(answered);
      EXPECT_EQ(newer.Result().Mode, SessionMode::Open);
    } else {
      platform->held[1].SetResult(answered);
      EXPECT_EQ(newer.Result().Mode, SessionMode::Open);
      // The older opening finishes last here. Its late NoEdition must not overwrite the Open state
      // that the newer one has stored.
      platform->held[0].SetResult(unreachable);
      EXPECT_EQ(older.Result().Mode, SessionMode::NoEdition)
          << "the older opening still answers its own state";
    }
    EXPECT_EQ(session.State()->Mode, SessionMode::Open) << olderFirst;
  }
}

TEST(AdministrationSession, SignsInThenOpens) {
  auto platform = std::make_shared<ScriptedPlatform>();
  auto signIn = std::make_shared<CountingSignIn>();
  AdministrationSession session = SessionOver(platform, platform, signIn);
  EXPECT_TRUE(session.CanSignIn());
  EXPECT_EQ(session.SignInAsync().Result().Mode, SessionMode::Open);
  EXPECT_EQ(signIn->signIns, 1);
  // The sign-in was followed by exactly one opening.
  EXPECT_EQ(platform->editionReads, 1);

  signIn->fails = true;
  // Another opening would now end Locked, because the configuration is refused. The state staying
  // Open therefore proves that the failed sign-in did not open again.
  platform->config = PlatformAnswer<SecurityState>::Refused("no");
  const auto failed = session.SignInAsync();
  // Waits for the end without asking for the result, so the fault can be checked on the task
  // itself.
  failed.Wait();
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(session.State()->Mode, SessionMode::Open) << "a failed sign-in leaves the state as it was";
  EXPECT_EQ(platform->editionReads, 1);
}

}  // namespace
}  // namespace modules::administration
