/*
 * Stands in for the platform by implementing both contracts in one object, so the status reads and
 * the security reads and writes share the same state. A test sets the public answers before
 * running the code under test and looks at the counters afterwards. Every asynchronous method
 * returns a task that is already finished, so no waiting or threading is involved.
 */
#pragma once

#include <optional>
#include <string>

#include "modules/administration/contracts/IPlatformStatus.h"
#include "modules/administration/contracts/ISecurityAdmin.h"

namespace modules::administration {

// Answers the platform reads with what the test set, at once, and counts them.
class ScriptedPlatform : public IPlatformStatus, public ISecurityAdmin {
 public:
  // Not counted, unlike the asynchronous calls.
  std::optional<std::string> Address() const override { return address; }
  base::Task<PlatformAnswer<AdministrationEdition>> ReadEditionAsync(base::CancellationToken) override {
    ++editionReads;
    return base::FromResult(edition);
  }
  base::Task<PlatformAnswer<SignedInAccount>> ReadAccountAsync(base::CancellationToken) override {
    ++accountReads;
    return base::FromResult(account);
  }
  base::Task<PlatformAnswer<SecurityState>> ReadAsync(base::CancellationToken) override {
    ++configReads;
    return base::FromResult(config);
  }
  base::Task<PlatformAnswer<Done>> SetEnforcementAsync(bool enforcement, base::CancellationToken) override {
    ++writes;
    // An answered write shows up in later reads: after SetEnforcementAsync(false), ReadAsync gives
    // false with 2 as the last member, where the initial answer has 1. Any other outcome leaves
    // config untouched, though the write is still counted.
    if (written.IsAnswered()) config.Value = SecurityState{enforcement, "oid", 2};
    return base::FromResult(written);
  }
  base::Task<PlatformAnswer<GraphConsent>> ReadGraphConsentAsync(base::CancellationToken) override {
    ++consentReads;
    return base::FromResult(consent);
  }

  std::optional<std::string> address = "https://platform.test/";
  // The defaults are all successful answers, so a test changes only the one it is about.
  PlatformAnswer<AdministrationEdition> edition =
      PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Factory);
  PlatformAnswer<SignedInAccount> account =
      PlatformAnswer<SignedInAccount>::Answered(SignedInAccount{"ann@example.test", "tenant", std::nullopt});
  PlatformAnswer<SecurityState> config =
      PlatformAnswer<SecurityState>::Answered(SecurityState{true, "oid", 1});
  PlatformAnswer<GraphConsent> consent =
      PlatformAnswer<GraphConsent>::Answered(GraphConsent{true, true, std::nullopt, std::nullopt});
  PlatformAnswer<Done> written = PlatformAnswer<Done>::Answered(Done{});
  int editionReads = 0, accountReads = 0, configReads = 0, consentReads = 0, writes = 0;
};

}  // namespace modules::administration
