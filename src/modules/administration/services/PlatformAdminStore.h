#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/http/HttpClient.h"
#include "modules/administration/contracts/AccessBody.h"
#include "modules/administration/contracts/AccessView.h"
#include "modules/administration/contracts/AddressView.h"
#include "modules/administration/contracts/CompanyBody.h"
#include "modules/administration/contracts/CompanyRefusal.h"
#include "modules/administration/contracts/CompanyView.h"
#include "modules/administration/contracts/IAccessGroupsAdmin.h"
#include "modules/administration/contracts/IAdminDirectory.h"
#include "modules/administration/contracts/IApiKeys.h"
#include "modules/administration/contracts/ICompanyProfile.h"
#include "modules/administration/contracts/IEnvironmentAdmin.h"
#include "modules/administration/contracts/IPlatformStatus.h"
#include "modules/administration/contracts/ISecurityAdmin.h"
#include "modules/administration/contracts/InstallUserView.h"
#include "modules/administration/contracts/NoPlatform.h"

namespace modules::administration {

// Administration's one way to the platform's administrative API, over the HTTP client the composition
// hands it (base address and bearer step set by the host). Every operation completes with an answer
// whatever happened to the request; only the caller's cancellation and unexpected faults escape.
// Operations may overlap; a store over a client source asks it on the calling thread.
class PlatformAdminStore final : public IPlatformStatus,
                                 public IEnvironmentAdmin,
                                 public IAdminDirectory,
                                 public IApiKeys,
                                 public ISecurityAdmin,
                                 public ICompanyProfile,
                                 public IAccessGroupsAdmin {
 public:
  // The bodies of the directory, access-group and company-profile interfaces.
  using AccessView = administration::AccessView;
  using AccessBody = administration::AccessBody;
  using InstallUserView = administration::InstallUserView;
  using AddressView = administration::AddressView;
  using CompanyView = administration::CompanyView;
  using CompanyBody = administration::CompanyBody;
  using CompanyRefusal = administration::CompanyRefusal;

  // The client the store calls now, asked at the start of every operation; none answers Unreachable
  // with the store's unbound sentence, and sends nothing.
  using ClientSource = std::function<std::shared_ptr<base::http::HttpClient>()>;

  // The client is shared, never disposed here.
  explicit PlatformAdminStore(std::shared_ptr<base::http::HttpClient> http);
  // Follows the source, so an address saved while the module runs applies to the next request.
  PlatformAdminStore(ClientSource source, std::string unbound);

  std::optional<std::string> Address() const override;
  // GET "health": the "edition" entry of a flat string map.
  base::Task<PlatformAnswer<AdministrationEdition>> ReadEditionAsync(
      base::CancellationToken cancellation) override;
  // GET "me".
  base::Task<PlatformAnswer<SignedInAccount>> ReadAccountAsync(base::CancellationToken cancellation) override;
  // GET "environments", in the platform's order.
  base::Task<PlatformAnswer<AdminEnvironments>> ListAsync(base::CancellationToken cancellation) override;
  // GET "security/config".
  base::Task<PlatformAnswer<SecurityState>> ReadAsync(base::CancellationToken cancellation) override;
  // PUT "security/config".
  base::Task<PlatformAnswer<Done>> SetEnforcementAsync(bool enforcement,
                                                       base::CancellationToken cancellation) override;
  // GET "security/graph-status".
  base::Task<PlatformAnswer<GraphConsent>> ReadGraphConsentAsync(
      base::CancellationToken cancellation) override;

  // The platform's environment type text as a type: only the four exact names are known.
  static EnvironmentType TypeOf(const std::optional<std::string>& type);

 private:
  std::shared_ptr<base::http::HttpClient> Current() const;

  ClientSource source_;
  // Answers while the source has no client.
  NoPlatform unbound_;
};

}  // namespace modules::administration
