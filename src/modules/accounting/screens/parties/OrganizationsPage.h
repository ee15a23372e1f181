#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/PartyRoleKind.h"
#include "modules/accounting/contracts/parties/PartyShown.h"

namespace modules::accounting {

class IAccountingHostServices;
class IOrganizationCommands;
class IOrganizationQueries;

// The organizations of the books with their roles, balances and terms, and a blade read from the
// listed record itself. Editing leaves as EditorRequested; archiving asks nothing and reports through
// the host.
class OrganizationsPage : public markup::SearchGridOf<Organization> {
 public:
  OrganizationsPage(std::shared_ptr<IOrganizationQueries> queries,
                    std::shared_ptr<IOrganizationCommands> commands,
                    std::shared_ptr<IAccountingHostServices> host);
  ~OrganizationsPage() override;

  // The segment: All 0, Active 1, Inactive (sent as Archived) 2.
  PartyShown Shown() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<Organization>& rows);
  void BindDetail() override;
  base::Task<> ArchiveAsync(Organization organization);

  // The balance of an enabled role of that kind as "N2", else "—".
  static std::string Money(const Organization& organization, PartyRoleKind kind);
  // "1 organization", "1,234 organizations".
  static std::string Plural(std::int64_t count);
  // The kinds of the enabled roles joined with " · "; "—" without any role.
  static std::string RolesCell(const Organization& organization);
  // The first role's terms; "—" without a role or terms.
  static std::string TermsCell(const Organization& organization);

  const std::optional<std::string>& ArchiveRule() const { return archiveRule_; }

  base::Event<AccountingDestination> NavigationRequested;
  base::Event<Organization, bool> EditorRequested;
  base::Event<base::Task<>> Working;

 private:
  void BuildColumns();
  void OnAction(const std::string& name);

  std::shared_ptr<IOrganizationQueries> queries_;
  std::shared_ptr<IOrganizationCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::optional<std::string> archiveRule_;
};

}  // namespace modules::accounting
