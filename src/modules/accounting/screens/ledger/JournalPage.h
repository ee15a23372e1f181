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
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"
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
class IAccountingPermissions;
class IJournalQueries;

// The entries posted in one month and, in the blade, the chosen entry with its postings; it asks the
// module to reverse an entry or to open the record it came from. Nothing posted is edited here.
class JournalPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  JournalPage(std::shared_ptr<IJournalQueries> queries, std::shared_ptr<IAccountingHostServices> host);
  ~JournalPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  // None allows every action.
  void SetPermissions(std::shared_ptr<IAccountingPermissions> permissions);
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }

  // Keeps the chosen month when it is still offered, else the first; raises no FilterChanged.
  void SetMonths(const base::wire::RecordList<AccountingPeriod>& periods);
  std::optional<std::string> SelectedMonth() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<JournalEntry>& entries);
  void BindDetail();
  void OpenSource(const JournalEntry& entry);
  std::optional<JournalEntry> Selected() const;

  // "1 entry", "0 entries", "1,234 entries".
  static std::string Plural(std::int64_t count);

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::string& CountText() const { return countText_; }

  base::Event<AccountingDestination> NavigationRequested;
  base::Event<JournalEntry> ReverseRequested;
  base::Event<> FilterChanged;

  void Layout() override;

 private:
  void BuildColumns();
  void OnAction(const std::string& name);

  std::shared_ptr<IJournalQueries> queries_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<IAccountingPermissions> permissions_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::Grid> body_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::string countText_;
  bool refilling_ = false;
  float collapseWidth_ = 0;
  tirsane::LoadTicket requery_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
