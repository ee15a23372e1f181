#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Decimal.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/dashboard/AttentionItem.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/dashboard/ProfitAndLoss.h"
#include "modules/accounting/contracts/hosting/AccountingModuleId.h"
#include "modules/accounting/contracts/hosting/NavigationOutcome.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class ComboBox;
class DataGrid;
class FrameDispatcher;
class InfoBar;
class SegmentedControl;
class SplitButton;
class TextBlock;
namespace charts {
class BarChart;
}
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IAccountingNavigator;
class Tile;

// The book at a glance: four figure tiles, a warning while entries are out of balance, what needs
// attention by area, the monthly cash flow and the recent activity, each leading to its page. A book
// without a chart only offers the sample ledgers; one that cannot be read says so and offers a retry.
class DashboardPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  DashboardPage(std::shared_ptr<IAccountingNavigator> navigator,
                std::shared_ptr<IAccountingHostServices> host);
  ~DashboardPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  float CollapseWidth() const { return collapseWidth_; }

  // Shows a snapshot and leaves the unreadable state.
  void Show(const DashboardSnapshot& snapshot);
  // Keeps the chosen period when it is still offered, else the first; raises no PeriodChanged.
  void SetPeriods(const base::wire::RecordList<AccountingPeriod>& periods);
  // Rebinds the net income tile alone; ignored before the first snapshot.
  void ShowNetIncome(const ProfitAndLoss& profitAndLoss);
  void ShowUnreadable(std::string message);

  // The width the page is laid out for: the collapse width when set, else its own.
  float Tier() const;
  // 4 from 1480, 2 from 900, else 1.
  int TilesAcross() const;
  bool ShowsEmptyState() const;
  bool IsUnreadable() const { return unreadable_.has_value(); }
  // Asks the navigator; a refusal is shown as a warning, a failed request shows nothing.
  base::Task<NavigationOutcome> Go(AccountingModuleId module, base::wire::NullableText recordKey);

  const std::optional<DashboardSnapshot>& Snapshot() const { return snapshot_; }
  const base::wire::RecordList<AttentionItem>& Listed() const { return listed_; }
  const std::vector<std::shared_ptr<tirsane::Button>>& AttentionRows() const { return rows_; }
  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& BookName() const { return bookName_; }
  const std::array<std::shared_ptr<Tile>, 4>& Tiles() const { return tiles_; }
  const std::shared_ptr<tirsane::ComboBox>& PeriodPicker() const { return picker_; }
  const std::shared_ptr<tirsane::SplitButton>& NewInvoice() const { return newInvoice_; }
  const std::shared_ptr<tirsane::InfoBar>& OutOfBalance() const { return bar_; }
  const std::shared_ptr<tirsane::Button>& OpenEntry() const { return openEntry_; }
  const std::shared_ptr<tirsane::SegmentedControl>& AttentionFilter() const { return filter_; }
  const std::shared_ptr<tirsane::charts::BarChart>& Trend() const { return chart_; }
  const std::shared_ptr<tirsane::TextBlock>& TrendCaption() const { return caption_; }
  const std::shared_ptr<tirsane::DataGrid>& Activity() const { return activity_; }
  const std::shared_ptr<tirsane::Button>& SamplePrompt() const { return prompt_; }
  const std::shared_ptr<tirsane::TextBlock>& UnreadableHeading() const { return heading_; }
  const std::shared_ptr<tirsane::TextBlock>& UnreadableMessage() const { return message_; }
  const std::shared_ptr<tirsane::Button>& Retry() const { return retry_; }

  base::Event<> RetryRequested;
  base::Event<AccountingPeriod> PeriodChanged;
  // "New invoice": the hosted module answers it as it answers the rail's row.
  base::Event<> NewInvoiceRequested;
  // The navigator's refusal, after its warning; nothing in the module listens yet.
  base::Event<std::string> NavigationRefused;

  void Layout() override;

 private:
  void BindTile(int index, std::string caption, const base::Decimal& figure, std::string detail);
  void BindNetIncome();
  void ApplyAttentionFilter();
  void RebuildAttentionRows();
  void RebindPeriod();
  void GoTo(const std::optional<AccountingModuleTarget>& target);
  float ArrangeAttention(float x, float y, float w, float h);
  float ArrangeTrend(float x, float y, float w, float h);

  std::shared_ptr<IAccountingNavigator> navigator_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::optional<DashboardSnapshot> snapshot_;
  std::optional<std::string> unreadable_;
  base::wire::RecordList<AttentionItem> listed_;
  std::vector<std::shared_ptr<tirsane::Button>> rows_;
  bool refilling_ = false;
  float collapseWidth_ = 0;

  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> bookName_;
  std::array<std::shared_ptr<Tile>, 4> tiles_;
  std::shared_ptr<tirsane::ComboBox> picker_;
  std::shared_ptr<tirsane::SplitButton> newInvoice_;
  std::shared_ptr<tirsane::InfoBar> bar_;
  std::shared_ptr<tirsane::Button> openEntry_;
  std::shared_ptr<tirsane::SegmentedControl> filter_;
  std::shared_ptr<tirsane::charts::BarChart> chart_;
  std::shared_ptr<tirsane::TextBlock> caption_;
  std::shared_ptr<tirsane::DataGrid> activity_;
  std::shared_ptr<tirsane::Button> prompt_;
  std::shared_ptr<tirsane::TextBlock> heading_;
  std::shared_ptr<tirsane::TextBlock> message_;
  std::shared_ptr<tirsane::Button> retry_;
  std::vector<base::EventSubscription> subscriptions_;
  std::vector<base::EventSubscription> rowSubscriptions_;
};

}  // namespace modules::accounting
