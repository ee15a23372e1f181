#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/accounting/screens/parties/PartyEditor.h"

namespace base {
class ServiceProvider;
}
namespace tirsane {
class FrameDispatcher;
}

namespace modules::accounting {

class IAccountingHostServices;
class IContactCommands;
class IContactQueries;
class IOrganizationCommands;
class IOrganizationQueries;

// Opens the Accounting organization and contact editors for a shell that is not Accounting's own.
// Keeps nothing between calls: each call builds a new page and a new handle, on the dispatcher's
// thread when there is one.
class AccountingPartyEditors {
 public:
  AccountingPartyEditors(std::shared_ptr<IOrganizationQueries> organizations,
                         std::shared_ptr<IOrganizationCommands> organizationCommands,
                         std::shared_ptr<IContactQueries> contacts,
                         std::shared_ptr<IContactCommands> contactCommands,
                         std::shared_ptr<IAccountingHostServices> host,
                         std::shared_ptr<tirsane::FrameDispatcher> dispatcher = nullptr);

  static std::shared_ptr<AccountingPartyEditors> Resolve(
      const std::shared_ptr<base::ServiceProvider>& services,
      std::shared_ptr<tirsane::FrameDispatcher> dispatcher);

  // No id: a new Active organization. An id the store does not know fails "No organization <id>.".
  base::Task<std::shared_ptr<PartyEditor>> OrganizationAsync(std::optional<std::string> id,
                                                             base::CancellationToken cancellation = {});
  // No id: a new person. The caller runs the handle's Load once the page is mounted.
  base::Task<std::shared_ptr<PartyEditor>> ContactAsync(std::optional<std::string> id,
                                                        base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IOrganizationQueries> organizations_;
  std::shared_ptr<IOrganizationCommands> organizationCommands_;
  std::shared_ptr<IContactQueries> contacts_;
  std::shared_ptr<IContactCommands> contactCommands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
};

}  // namespace modules::accounting
