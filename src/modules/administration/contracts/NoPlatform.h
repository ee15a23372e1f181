#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "modules/administration/contracts/IAccessGroupsAdmin.h"
#include "modules/administration/contracts/IAdminDirectory.h"
#include "modules/administration/contracts/IApiKeys.h"
#include "modules/administration/contracts/ICompanyProfile.h"
#include "modules/administration/contracts/IEnvironmentAdmin.h"
#include "modules/administration/contracts/IPlatformStatus.h"
#include "modules/administration/contracts/ISecurityAdmin.h"

namespace modules::administration {

// Stands in for the platform when the install has none bound, or may reach none: every operation
// answers Unreachable at once with its sentence, Sentence unless the composition says why. Its address
// is none, or the one the profile names when it may not reach it (an isolated profile), so the pages
// name the platform that is set rather than saying none is.
class NoPlatform final : public IPlatformStatus,
                         public IEnvironmentAdmin,
                         public IAdminDirectory,
                         public IApiKeys,
                         public ISecurityAdmin,
                         public ICompanyProfile,
                         public IAccessGroupsAdmin {
 public:
  static constexpr const char* Sentence =
      "No platform is bound to this install. Set the platform URL in Settings.";

  // The address named now; asked at each reading.
  using AddressSource = std::function<std::optional<std::string>()>;

  explicit NoPlatform(std::string sentence = Sentence, AddressSource address = nullptr)
      : sentence_(std::move(sentence)), address_(std::move(address)) {}

  std::optional<std::string> Address() const override { return address_ ? address_() : std::nullopt; }
  base::Task<PlatformAnswer<AdministrationEdition>> ReadEditionAsync(base::CancellationToken) override;
  base::Task<PlatformAnswer<SignedInAccount>> ReadAccountAsync(base::CancellationToken) override;
  base::Task<PlatformAnswer<AdminEnvironments>> ListAsync(base::CancellationToken) override;
  base::Task<PlatformAnswer<SecurityState>> ReadAsync(base::CancellationToken) override;
  base::Task<PlatformAnswer<Done>> SetEnforcementAsync(bool, base::CancellationToken) override;
  base::Task<PlatformAnswer<GraphConsent>> ReadGraphConsentAsync(base::CancellationToken) override;

 private:
  std::string sentence_;
  AddressSource address_;
};

}  // namespace modules::administration
