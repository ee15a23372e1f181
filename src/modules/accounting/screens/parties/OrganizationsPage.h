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
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/PartyRoleKind.h"
#include "modules/accounting/contracts/parties/PartyShown.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"

namespace markup {
class MainViewFrame;
}
namespace tirsane {
class DataGrid;
class FilterStrip;
class FootStrip;
class FrameDispatcher;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IOrganizationCommands;
class IOrganizationQueries;

// The organizations of the books with their roles, balances and terms, and a blade read from the
// listed record itself. Editing leaves as EditorRequested; archiving asks nothing and reports through
// the host.
class OrganizationsPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  OrganizationsPage(std::shared_ptr<IOrganizationQueries> queries,
                    std::shared_ptr<IOrganizationCommands> commands,
                    std::shared_ptr<IAccountingHostServices> host);
  ~OrganizationsPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }

  // The segment: All 0, Active 1, Inactive (sent as Archived) 2.
  PartyShown Shown() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<Organization>& rows);
  void BindDetail();
  base::Task<> ArchiveAsync(Organization organization);

  // The balance of an enabled role of that kind as "N2", else "—".
  static std::string Money(const Organization& organization, PartyRoleKind kind);
  // "1 organization", "1,234 organizations".
  static std::string Plural(std::int64_t count);
  // The kinds of the enabled roles joined with " · "; "—" without any role.
  static std::string RolesCell(const Organization& organization);
  // The first role's terms; "—" without a role or terms.
  static std::string TermsCell(const Organization& organization);

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::string& CountText() const { return countText_; }
  const std::optional<std::string>& ArchiveRule() const { return archiveRule_; }
  std::optional<Organization> Selected() const;

  base::Event<AccountingDestination> NavigationRequested;
  base::Event<Organization, bool> EditorRequested;
  base::Event<> FilterChanged;
  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  void BuildColumns();
  void OnAction(const std::string& name);

  std::shared_ptr<IOrganizationQueries> queries_;
  std::shared_ptr<IOrganizationCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::string countText_;
  std::optional<std::string> archiveRule_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket requery_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
