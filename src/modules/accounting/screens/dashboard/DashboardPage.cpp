/*
 * Fills the dashboard from one stored snapshot and places its children by hand. Show keeps a copy
 * of the snapshot, writes the tiles, warning, chart and activity grid, then ends in
 * ApplyAttentionFilter, which rebuilds the attention rows and runs Layout. ShowNetIncome replaces
 * just the profit part of that copy, while ShowUnreadable sets a state that Layout turns into a
 * heading, a message and a retry button until the next Show. Clicks that lead to another page pass
 * through Go, which awaits the navigator and returns to the frame thread before it reports a
 * refusal. Retry, new invoice and period choices leave the page as events.
 */
#include "modules/accounting/screens/dashboard/DashboardPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "markup/frames/GridRows.h"
#include "modules/accounting/contracts/dashboard/DashboardRules.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingNavigator.h"
#include "modules/accounting/screens/shared/HandLaid.h"
#include "modules/accounting/screens/shared/ModuleText.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "modules/accounting/screens/shared/PeriodChoices.h"
#include "modules/accounting/screens/shared/Tile.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/ChartSeries.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/SplitButton.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using tirsane::gfx::Rect;
using ActivityRows = markup::GridRows<ActivityEntry>;

constexpr float DashboardGap = 12;
constexpr float DashboardTileHeight = 96;
// Tile height plus one gap, 96 + 12. Change it together with either of them, or the tile rows
// overlap or drift apart.
constexpr float DashboardTileStep = 108;

}  // namespace

// The children and their subscriptions are made once, here; only the attention rows are recreated
// later. listed_ starts as an empty list, so Listed() can be walked before the first snapshot.
DashboardPage::DashboardPage(std::shared_ptr<IAccountingNavigator> navigator,
                             std::shared_ptr<IAccountingHostServices> host)
    : navigator_(std::move(navigator)),
      host_(std::move(host)),
      listed_(base::wire::MakeList(std::vector<std::optional<AttentionItem>>())),
      title_(HandLaid::Text("Dashboard", 15)),
      bookName_(HandLaid::Text("", 12)),
      picker_(std::make_shared<tirsane::ComboBox>()),
      newInvoice_(std::make_shared<tirsane::SplitButton>()),
      bar_(std::make_shared<tirsane::InfoBar>()),
      openEntry_(HandLaid::Button("Open the entry", tirsane::ButtonVariant::Subtle)),
      filter_(std::make_shared<tirsane::SegmentedControl>()),
      chart_(std::make_shared<tirsane::charts::BarChart>()),
      caption_(HandLaid::Text("", 11)),
      activity_(std::make_shared<tirsane::DataGrid>()),
      prompt_(HandLaid::Button("Choose a sample ledger", tirsane::ButtonVariant::Primary)),
      heading_(HandLaid::Text("The book could not be read.", 14, true)),
      message_(HandLaid::Text("", 13)),
      retry_(HandLaid::Button("Try again", tirsane::ButtonVariant::Secondary)) {
  // The array holds null pointers until this loop, so it has to run before the tiles are added as
  // children and their clicks are subscribed.
  for (auto& tile : tiles_) tile = std::make_shared<Tile>();
  newInvoice_->SetText("New invoice");
  bar_->SetSeverity(tirsane::InfoBarSeverity::Warning);
  bar_->SetIsClosable(false);
  bar_->SetWrapMessage(true);
  // The order matters: ApplyAttentionFilter casts the selected index straight to AttentionKind, so
  // a segment moved or inserted here needs the same change in that enum and in the clamp.
  filter_->Items() = {"All", "Invoices", "Bills", "Reconcile", "Journal"};
  filter_->SetSelectedIndex(0);
  chart_->Series().push_back(std::make_shared<tirsane::charts::ChartSeries>());

  AddChild(title_);
  AddChild(bookName_);
  for (const auto& tile : tiles_) AddChild(tile);
  AddChild(picker_);
  AddChild(newInvoice_);
  AddChild(bar_);
  AddChild(openEntry_);
  AddChild(filter_);
  AddChild(chart_);
  AddChild(caption_);
  AddChild(activity_);
  AddChild(prompt_);
  AddChild(heading_);
  AddChild(message_);
  AddChild(retry_);

  // Paired by index with the figures that Show and BindNetIncome bind: 0 is cash and opens
  // Reconcile, 1 receivable, 2 payable, 3 net income, which opens Reports.
  constexpr AccountingModuleId tileTargets[] = {AccountingModuleId::Reconcile, AccountingModuleId::Invoices,
                                                AccountingModuleId::Bills, AccountingModuleId::Reports};
  // The module is captured by value because tileTargets is gone once the constructor returns. The
  // task can be dropped, as Go reports a refusal itself.
  for (int i = 0; i < 4; ++i)
    subscriptions_.push_back(tiles_[i]->Clicked.SubscribeScoped(
        [this, module = tileTargets[i]] { (void)Go(module, std::nullopt); }));
  subscriptions_.push_back(prompt_->Clicked.SubscribeScoped(
      [this] { (void)Go(AccountingModuleId::SampleLedgers, std::nullopt); }));
  // Opens the first entry present in the list, which is the one the warning names, since Show
  // scans the same list in the same order and also stops at the first.
  subscriptions_.push_back(openEntry_->Clicked.SubscribeScoped([this] {
    if (!snapshot_ || !snapshot_->Unbalanced) return;
    for (const auto& entry : *snapshot_->Unbalanced)
      if (entry) {
        (void)Go(AccountingModuleId::Journal, entry->Key);
        return;
      }
  }));
  subscriptions_.push_back(retry_->Clicked.SubscribeScoped([this] { RetryRequested.Invoke(); }));
  subscriptions_.push_back(newInvoice_->Clicked.SubscribeScoped([this] { NewInvoiceRequested.Invoke(); }));
  subscriptions_.push_back(
      filter_->SelectionChanged.SubscribeScoped([this](int) { ApplyAttentionFilter(); }));
  // SetPeriods hands refilling_ to the refill of the picker. While it is true, a change of
  // selection is not taken for a choice and raises no PeriodChanged.
  subscriptions_.push_back(picker_->SelectionChanged.SubscribeScoped([this](int) {
    if (!refilling_) RebindPeriod();
  }));
  subscriptions_.push_back(activity_->RowActivated.SubscribeScoped([this](const tirsane::Item& item) {
    if (const ActivityEntry* entry = item.As<ActivityEntry>()) GoTo(entry->Source);
  }));
}

DashboardPage::~DashboardPage() = default;

// A collapse width of zero or less counts as unset. The result only picks the arrangement;
// positions and sizes come from Bounds, so a wide tier can be drawn in a narrower panel.
float DashboardPage::Tier() const {
  return collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
}

int DashboardPage::TilesAcross() const {
  const float tier = Tier();
  if (tier >= 1480) return 4;
  if (tier >= 900) return 2;
  return 1;
}

// False before the first snapshot and for a snapshot without a book, so in both cases Layout goes
// on to the normal page.
bool DashboardPage::ShowsEmptyState() const {
  return snapshot_ && snapshot_->Book && !snapshot_->Book->HasChart;
}

void DashboardPage::BindTile(int index, std::string caption, const base::Decimal& figure,
                             std::string detail) {
  Tile& tile = *tiles_[index];
  tile.Caption()->SetText(std::move(caption));
  tile.Value()->SetText(base::Format(figure, "N2"));
  tile.Hint()->SetText(std::move(detail));
}

// Needs snapshot_ to be set, which both callers see to. Without profit figures the tile shows
// those of a default ProfitAndLoss, and without a period its hint is empty.
void DashboardPage::BindNetIncome() {
  const ProfitAndLoss profit = snapshot_->ProfitAndLoss.value_or(ProfitAndLoss{});
  BindTile(3, "Net income", profit.NetIncome, profit.Period ? base::wire::TextOf(profit.Period->Label) : "");
}

void DashboardPage::Show(const DashboardSnapshot& snapshot) {
  CheckDrawThread();
  // Stored first because BindNetIncome and ApplyAttentionFilter read snapshot_ and not the
  // parameter. The unreadable state is cleared before the closing Layout, which would otherwise
  // still draw the error.
  snapshot_ = snapshot;
  unreadable_.reset();
  bookName_->SetText(snapshot.Book ? base::wire::TextOf(snapshot.Book->Name) : "");

  const Balances balances = snapshot.Balances.value_or(Balances{});
  const std::string asAt = "as at " + balances.AsAt.ToString("d MMM");
  BindTile(0, "Cash on hand", balances.CashOnHand, asAt);
  BindTile(1, "Receivable", balances.Receivable, asAt);
  BindTile(2, "Payable", balances.Payable, asAt);
  BindNetIncome();

  std::string warning;
  if (snapshot.Unbalanced)
    for (const auto& entry : *snapshot.Unbalanced)
      if (entry) {
        warning = base::wire::TextOf(entry->Key) + " is out of balance by " +
                  base::Format(entry->OutBy, "N2") + ". Every figure below is provisional.";
        break;
      }
  // Set even when there is no warning: the empty text wipes the previous one, and Layout takes it
  // as the sign to keep the bar and its button hidden.
  bar_->SetMessage(std::move(warning));

  auto series = std::make_shared<tirsane::charts::ChartSeries>();
  series->SetName("Net");
  std::vector<std::string> labels;
  if (snapshot.Cashflow)
    for (const auto& month : *snapshot.Cashflow) {
      if (!month) continue;
      // Subtracted as decimals, and only the result becomes a double for the chart. A month with
      // 500 in and 620 out is plotted at -120.
      const base::Decimal net = month->In - month->Out;
      series->Points().push_back({.X = 0, .Y = std::stod(net.ToString()), .Label = month->Label});
      labels.push_back(base::wire::TextOf(month->Label));
    }
  chart_->Series().clear();
  chart_->Series().push_back(std::move(series));
  chart_->SetEntranceClock(0);
  // First and last month of the series, so Jan to Jun reads "Jan — Jun" and a single month "Jan —
  // Jan". The test for empty guards front() and back(), which need at least one label.
  caption_->SetText(labels.empty() ? std::string() : labels.front() + " \u2014 " + labels.back());

  // Show runs once per snapshot, so the columns are cleared before they are added; otherwise each
  // call would add the pair again.
  activity_->Columns().clear();
  ActivityRows::Add(*activity_, "when", "When", tirsane::GridLength{110, tirsane::GridUnitType::Pixel},
                    [](const ActivityEntry& e) { return base::wire::TextOf(e.When); });
  ActivityRows::Add(*activity_, "what", "Activity", tirsane::GridLength::Star(1),
                    [](const ActivityEntry& e) { return base::wire::TextOf(e.Description); });
  std::vector<tirsane::Item> items;
  if (snapshot.Activity)
    for (const auto& entry : *snapshot.Activity)
      if (entry) items.emplace_back(*entry);
  activity_->Items() = std::move(items);
  activity_->Refresh();

  // Kept last because it ends in Layout, which reads the warning text and the states set above.
  ApplyAttentionFilter();
}

void DashboardPage::ApplyAttentionFilter() {
  // A selection of -1 becomes 0, the "All" segment, and nothing above 4 reaches the cast. Index 2,
  // "Bills", becomes the AttentionKind whose value is 2.
  const int index = std::clamp(filter_->SelectedIndex(), 0, 4);
  listed_ = snapshot_ ? DashboardRules::Filter(snapshot_->Attention, static_cast<AttentionKind>(index))
                      : base::wire::MakeList(std::vector<std::optional<AttentionItem>>());
  // A null list from the filter is replaced by an empty one, because RebuildAttentionRows
  // dereferences listed_ without a test.
  if (!listed_) listed_ = base::wire::MakeList(std::vector<std::optional<AttentionItem>>());
  RebuildAttentionRows();
}

void DashboardPage::RebuildAttentionRows() {
  // The order counts: the subscriptions go while their buttons still exist, and the children are
  // removed through the pointers in rows_ before that vector is cleared.
  rowSubscriptions_.clear();
  for (const auto& row : rows_) RemoveChild(row.get());
  rows_.clear();
  for (const auto& item : *listed_) {
    if (!item) continue;
    std::string text = base::wire::TextOf(item->Title);
    if (item->Detail && !item->Detail->empty()) text += "  \u00B7  " + *item->Detail;
    auto row = HandLaid::Row(std::move(text), tirsane::ButtonVariant::Subtle);
    // The target is copied into the handler, so a click does not depend on listed_, which the next
    // filter change replaces.
    rowSubscriptions_.push_back(row->Clicked.SubscribeScoped([this, target = item->Target] {
      CheckDrawThread();
      GoTo(target);
    }));
    // Must come before the next line, which moves the pointer out of row.
    AddChild(row);
    rows_.push_back(std::move(row));
  }
  // New rows have no place until a layout pass, so one pass is run after the whole batch.
  Layout();
}

// Shared by the attention rows and the activity grid. The module arrives as text, and a missing
// target, a missing name or one that does not parse leaves the click without effect.
void DashboardPage::GoTo(const std::optional<AccountingModuleTarget>& target) {
  if (!target || !target->Module) return;
  if (const auto module = ModuleText::Parse(*target->Module)) (void)Go(*module, target->RecordKey);
}

void DashboardPage::SetPeriods(const base::wire::RecordList<AccountingPeriod>& periods) {
  CheckDrawThread();
  PeriodChoices::Refill(*picker_, periods, refilling_);
}

// Only the label is filled in; the other fields of the period keep their defaults, so a listener
// has to identify the period by its label. With nothing selected no event is raised.
void DashboardPage::RebindPeriod() {
  const std::optional<std::string> label = picker_->SelectedItem();
  if (label && PeriodChanged.HasSubscribers()) PeriodChanged.Invoke(AccountingPeriod{.Label = label});
}

void DashboardPage::ShowNetIncome(const ProfitAndLoss& profitAndLoss) {
  CheckDrawThread();
  if (!snapshot_) return;
  // Written into the stored snapshot so that BindNetIncome has one source to read. The next Show
  // replaces it with the figures of its own snapshot.
  snapshot_->ProfitAndLoss = profitAndLoss;
  BindNetIncome();
  Layout();
}

void DashboardPage::ShowUnreadable(std::string message) {
  CheckDrawThread();
  // The text is built before message is moved into unreadable_. The snapshot stays stored, but
  // Layout shows none of it in this state, and an empty message still counts as unreadable.
  message_->SetText(message + " Nothing is shown until it can be read.");
  unreadable_ = std::move(message);
  Layout();
}

// A throw while the request is made and one while it is awaited end alike: the caller gets an
// outcome that did not navigate, and neither the notice nor the event is raised.
base::Task<NavigationOutcome> DashboardPage::Go(AccountingModuleId module,
                                                base::wire::NullableText recordKey) {
  CheckDrawThread();
  NavigationOutcome outcome{.Navigated = false, .Refusal = "the request failed"};
  bool failed = false;
  try {
    auto request =
        navigator_->RequestAsync(AccountingDestination{.Module = module, .Id = std::move(recordKey)});
    outcome = co_await std::move(request);
  } catch (...) {
    failed = true;
  }
  if (failed) co_return NavigationOutcome{.Navigated = false, .Refusal = "the request failed"};
  // Notices are given on the frame thread only.
  co_await OnFrame(dispatcher_);
  // An outcome refused without a text stays silent. Without a host the notice is skipped but the
  // event is still raised.
  if (!outcome.Navigated && outcome.Refusal) {
    if (host_) host_->Notify(*outcome.Refusal, 2);
    NavigationRefused.Invoke(*outcome.Refusal);
  }
  co_return outcome;
}

// Returns the top for whatever is stacked below. With y 0 and h 160 the limit is 160: rows at 40,
// 74 and 108 fit, while a fourth at 142 would end at 172 and is hidden. The return value depends
// on the height given and not on the number of rows, so a change of filter does not move the
// sections below.
float DashboardPage::ArrangeAttention(float x, float y, float w, float h) {
  HandLaid::Shown(*filter_, Rect::FromXYWH(x, y, std::min(320.0f, w), 28));
  const float limit = y + 40 + std::max(0.0f, h - 40);
  float rowTop = y + 40;
  bool room = true;
  for (const auto& row : rows_) {
    room = room && rowTop + 30 <= limit;
    if (room)
      HandLaid::Shown(*row, Rect::FromXYWH(x, rowTop, w, 30));
    else
      HandLaid::Hidden(*row);
    rowTop += 34;
  }
  return limit + DashboardGap;
}

float DashboardPage::ArrangeTrend(float x, float y, float w, float h) {
  // Keeps 18 back for the caption and caps the chart at 170. A height of 192 gives 170, and with
  // the 14 of the caption and the gap the next section starts 196 below y. Under a width of 260
  // the caption is hidden and takes no space.
  const float chartHeight = std::min(170.0f, std::max(0.0f, h - 18));
  HandLaid::Shown(*chart_, Rect::FromXYWH(x, y, w, chartHeight));
  if (w >= 260) {
    HandLaid::Shown(*caption_, Rect::FromXYWH(x, y + chartHeight, w, 14));
    return y + chartHeight + 14 + DashboardGap;
  }
  HandLaid::Hidden(*caption_);
  return y + chartHeight + DashboardGap;
}

void DashboardPage::Layout() {
  const Rect& b = Bounds();
  const float W = std::max(0.0f, b.Width() - 32);
  const float L = b.Left + 16;
  const float T = b.Top + 16;
  const float R = b.Right - 16;
  const float B = b.Bottom - 16;
  // Holds the page's children, so hiding the list gives each state a blank start. A new child has
  // to be added here too, or it would stay visible in states that do not place it.
  std::vector<tirsane::UiElement*> all = {title_.get(),   bookName_.get(),  picker_.get(), newInvoice_.get(),
                                          bar_.get(),     openEntry_.get(), filter_.get(), chart_.get(),
                                          caption_.get(), activity_.get(),  prompt_.get(), heading_.get(),
                                          message_.get(), retry_.get()};
  for (const auto& tile : tiles_) all.push_back(tile.get());
  for (const auto& row : rows_) all.push_back(row.get());
  // A panel 32 wide or less has no room between its margins. Written as negations so that a height
  // that is not a number also ends here.
  if (!(W > 0) || !(b.Height() > 0)) {
    for (auto* element : all) HandLaid::Hidden(*element);
    Panel::Layout();
    return;
  }

  for (auto* element : all) HandLaid::Hidden(*element);
  HandLaid::Shown(*title_, Rect::FromXYWH(L, T, std::min(220.0f, W), 22));
  float Y = T + 44;
  // Tested before the empty state, so a failed read wins over whatever the kept snapshot says.
  if (unreadable_) {
    const float width = std::min(640.0f, W);
    HandLaid::Shown(*heading_, Rect::FromXYWH(L, Y + 8, width, 22));
    HandLaid::Shown(*message_, Rect::FromXYWH(L, Y + 34, width, 40));
    HandLaid::Shown(*retry_, Rect::FromXYWH(L, Y + 80, 120, 28));
    Panel::Layout();
    return;
  }
  if (ShowsEmptyState()) {
    HandLaid::Shown(*prompt_, Rect::FromXYWH(L, Y + 8, 220, 28));
    Panel::Layout();
    return;
  }

  // Placed from the right edge: 140 for the button, a gap of 12 and 140 for the picker make the
  // 292 of the next line.
  HandLaid::Shown(*newInvoice_, Rect::FromXYWH(R - 140, T, 140, 28));
  HandLaid::Shown(*picker_, Rect::FromXYWH(R - 292, T, 140, 28));
  const float D = R - 304 - L;
  if (D > 200) HandLaid::Shown(*bookName_, Rect::FromXYWH(L + 230, T + 4, D - 240, 16));

  if (!bar_->Message().empty()) {
    // The 142 is the button's 130 plus one gap. The message wraps, so the height is measured for
    // this width, and a bar 46 high pushes everything below it down by 58.
    const float U = std::max(0.0f, W - 142);
    const float barHeight = std::max(28.0f, bar_->MeasuredHeight(U));
    HandLaid::Shown(*bar_, Rect::FromXYWH(L, Y, U, barHeight));
    HandLaid::Shown(*openEntry_, Rect::FromXYWH(L + U + DashboardGap, Y, 130, 28));
    Y += barHeight + DashboardGap;
  }

  const int across = TilesAcross();
  // The gaps lie between tiles only: a W of 1000 with two across gives (1000 - 12) / 2 = 494 each.
  const float tileWidth = (W - static_cast<float>(across - 1) * DashboardGap) / static_cast<float>(across);
  for (int i = 0; i < 4; ++i) {
    const int column = i % across;
    const int row = i / across;
    HandLaid::Shown(*tiles_[i], Rect::FromXYWH(L + static_cast<float>(column) * (tileWidth + DashboardGap),
                                               Y + static_cast<float>(row) * DashboardTileStep, tileWidth,
                                               DashboardTileHeight));
  }
  // Four tiles need 1, 2 or 4 rows for 4, 2 or 1 across, which is 108, 216 or 432. Each step
  // includes its gap, so none is added here.
  const float S = Y + std::ceil(4.0f / static_cast<float>(across)) * DashboardTileStep;
  const float H = std::max(0.0f, B - S);
  // Stacked, with a third of the height offered to each of the first two sections and the rest
  // left to the grid. An H of 600 puts the trend at S + 212 and the grid at S + 408, 192 high.
  if (Tier() < 1100) {
    const float trendTop = ArrangeAttention(L, S, W, H / 3);
    const float gridTop = ArrangeTrend(L, trendTop, W, H / 3);
    HandLaid::Shown(*activity_, Rect::FromXYWH(L, gridTop, W, std::max(0.0f, B - gridTop)));
  } else {
    const float C = (W - DashboardGap) / 2;
    // The list has the left column to itself down to the bottom, so the returned position is not
    // needed.
    ArrangeAttention(L, S, C, H);
    const float gridTop = ArrangeTrend(L + C + DashboardGap, S, C, 192);
    HandLaid::Shown(*activity_,
                    Rect::FromXYWH(L + C + DashboardGap, gridTop, C, std::max(0.0f, B - gridTop)));
  }
  Panel::Layout();
}

}  // namespace modules::accounting
