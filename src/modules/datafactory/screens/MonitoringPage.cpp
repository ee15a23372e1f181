/*
 * Builds the monitoring dashboard and fills it from four reads. The constructor makes the tiles,
 * grids and tabs once; RefreshAsync then gathers the strip, runs, freshness and live feed, and
 * Fill writes them into those same controls in one go. The feed lines are the exception: they are
 * made anew on each fill and held in feedLines_, a vector the Live pane refers to and lays out.
 * Layout places the tiles above the tabs and must run again when the figures, the tab or the width
 * change. A ticket taken at the start of a refresh keeps an older one from overwriting a newer
 * one.
 */
#include "modules/datafactory/screens/MonitoringPage.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/wire/Kinds.h"
#include "modules/datafactory/screens/BladeView.h"
#include "modules/datafactory/screens/RowColumns.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/theme/Theme.h"

namespace modules::datafactory {

using tirsane::gfx::Rect;

namespace {

// Distance from one row of tiles to the next. A label takes 14 and its value ends at 44, which
// leaves 28 before the next row.
constexpr float TilePitch = 72;
constexpr float FeedPitch = 26;
// Measured from the top of the tab control, not of the pane, so the sentence falls below the tab
// headers.
constexpr float QuietTextTop = 46;

std::shared_ptr<tirsane::TextBlock> MonitoringText(float size, std::string text = {}) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetFontSize(size);
  block->SetText(std::move(text));
  return block;
}

std::shared_ptr<tirsane::DataGrid> MonitoringGrid() {
  auto grid = std::make_shared<tirsane::DataGrid>();
  grid->SetRowHeight(30);
  grid->SetCanFilter(false);
  grid->SetShowColumnChooser(false);
  return grid;
}

// Uses the wire text of the state, so the grid shows the same word that is used in serialised
// data.
std::string RunStateName(RunState state) {
  std::string text;
  base::wire::ValueKind<RunState>::Text(text, state);
  return text;
}

}  // namespace

// The Live tab: the feed's lines, one under the other.
class MonitoringPage::LivePane final : public tirsane::Panel {
 public:
  explicit LivePane(const std::vector<std::shared_ptr<tirsane::TextBlock>>& lines) : lines_(lines) {}

  void Layout() override {
    const Rect box = Bounds();
    float y = box.Top + 12;
    for (const auto& line : lines_) {
      Place(*line, Rect::FromXYWH(box.Left + 12, y, std::max(0.0f, box.Width() - 24), FeedPitch));
      y += FeedPitch;
    }
    Panel::Layout();
  }

  // The height the feed's lines take, read by the scroll view it sits in.
  float Extent() const { return 24 + FeedPitch * static_cast<float>(lines_.size()); }

 private:
  // A reference to the page's own vector, so lines that Fill adds or drops are seen here without
  // being handed over. The vector must outlive the pane's last layout.
  const std::vector<std::shared_ptr<tirsane::TextBlock>>& lines_;
};

// A tab with nothing to show in this edition but the sentence saying so.
class MonitoringPage::QuietPane final : public tirsane::Panel {
 public:
  QuietPane(const tirsane::TabControl& tabs, std::string text)
      : tabs_(tabs), text_(MonitoringText(12.5f, std::move(text))) {
    AddChild(text_);
  }

  void Layout() override {
    const Rect tabs = tabs_.Bounds();
    Place(*text_,
          Rect::FromXYWH(tabs.Left + 12, tabs.Top + QuietTextTop, std::max(0.0f, tabs.Width() - 24), 22));
    Panel::Layout();
  }

 private:
  // The tab control owns this pane through its tab item, so a shared pointer back to it would form
  // a cycle that is never freed.
  const tirsane::TabControl& tabs_;
  std::shared_ptr<tirsane::TextBlock> text_;
};

MonitoringPage::MonitoringPage(std::shared_ptr<MonitoringService> monitoring)
    : monitoring_(std::move(monitoring)),
      tabs_(std::make_shared<tirsane::TabControl>()),
      live_(std::make_shared<LivePane>(feedLines_)),
      liveScroll_(std::make_shared<tirsane::ScrollView>()),
      runs_(MonitoringGrid()),
      freshness_(MonitoringGrid()) {
  // One label for each tile, in the order in which Fill writes the values: index 0 is the runs,
  // index 4 the stale datasets. A change to the order or the number has to be made in both places
  // and in the array's size.
  const char* labels[] = {"RUNS TODAY", "ROWS MOVED", "FAILURES", "SERVICES", "DATASETS STALE"};
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i].Label = MonitoringText(11, labels[i]);
    tiles_[i].Label->SetBold(true);
    tiles_[i].Value = MonitoringText(20);
    tiles_[i].Value->SetColor(tirsane::Theme::Current()->Colors.Text);
    AddChild(tiles_[i].Label);
    AddChild(tiles_[i].Value);
  }

  using tirsane::GridLength;
  using tirsane::GridUnitType;
  using RunColumns = RowColumns<RunSummary>;
  auto& runs = *runs_;
  RunColumns::Add(runs, "pipeline", "Pipeline", GridLength::Star(1.4f), 150,
                  [](const RunSummary& r) { return r.PipelineId; });
  RunColumns::Add(runs, "trigger", "Trigger", GridLength{130, GridUnitType::Pixel}, 60,
                  [](const RunSummary& r) { return r.StartedBy.value_or(""); });
  RunColumns::Add(runs, "state", "State", GridLength{110, GridUnitType::Pixel}, 60,
                  [](const RunSummary& r) { return RunStateName(r.State); });
  // Columns whose text does not sort like its value get a comparer on the value itself. For the
  // rows column, text order would put 1,000 before 900.
  RunColumns::Add(runs, "started", "Started", GridLength{130, GridUnitType::Pixel}, 60,
                  [](const RunSummary& r) { return ListTexts::When(r.Started); })
      .Comparer = RunColumns::ByValue([](const RunSummary& r) { return std::optional(r.Started); });
  RunColumns::Add(runs, "duration", "Duration", GridLength{100, GridUnitType::Pixel}, 60,
                  [](const RunSummary& r) { return ListTexts::ShortDuration(r.Duration()); })
      .Comparer = RunColumns::ByValue([](const RunSummary& r) { return r.Duration(); });
  RunColumns::Add(runs, "rows", "Rows", GridLength{100, GridUnitType::Pixel}, 60, [](const RunSummary& r) {
    return base::Format(r.RowsMoved, "N0");
  }).Comparer = RunColumns::ByValue([](const RunSummary& r) { return std::optional(r.RowsMoved); });
  // As gives null when the item holds some other type, and the activation is then ignored.
  subscriptions_.push_back(runs_->RowActivated.SubscribeScoped([this](const tirsane::Item& item) {
    if (const RunSummary* run = item.As<RunSummary>()) openRunRequested_.Invoke(*run);
  }));

  using FreshColumns = RowColumns<DataFreshness>;
  auto& fresh = *freshness_;
  FreshColumns::Add(fresh, "dataset", "Dataset", GridLength::Star(1.4f), 150,
                    [](const DataFreshness& f) { return f.DatasetId; });
  FreshColumns::Add(fresh, "age", "Age", GridLength{110, GridUnitType::Pixel}, 60,
                    [](const DataFreshness& f) { return ListTexts::ShortDuration(f.Age); })
      .Comparer = FreshColumns::ByValue([](const DataFreshness& f) { return std::optional(f.Age); });
  FreshColumns::Add(fresh, "cadence", "Cadence", GridLength{110, GridUnitType::Pixel}, 60,
                    [](const DataFreshness& f) { return ListTexts::ShortDuration(f.Cadence); })
      .Comparer = FreshColumns::ByValue([](const DataFreshness& f) { return std::optional(f.Cadence); });
  FreshColumns::Add(fresh, "verdict", "Freshness", GridLength{110, GridUnitType::Pixel}, 60,
                    [](const DataFreshness& f) { return f.Verdict(); });

  // The pane goes inside the scroll view, and the scroll view is what the tab holds; the two grids
  // are put in their tabs directly.
  liveScroll_->SetFillViewport(true);
  liveScroll_->SetContent(live_);
  auto& tabs = tabs_->Tabs();
  tabs.push_back(std::make_shared<tirsane::TabItem>("Live", liveScroll_));
  tabs.push_back(std::make_shared<tirsane::TabItem>("Runs", runs_));
  tabs.push_back(std::make_shared<tirsane::TabItem>("Data", freshness_));
  tabs.push_back(std::make_shared<tirsane::TabItem>(
      "Agent", std::make_shared<QuietPane>(*tabs_, "No agent activity in this window.")));
  tabs.push_back(std::make_shared<tirsane::TabItem>(
      "Referrals", std::make_shared<QuietPane>(*tabs_, "No referrals in this window.")));
  // The page lays out again on a tab change, so that the newly chosen pane is placed at the
  // current size.
  subscriptions_.push_back(tabs_->SelectionChanged.SubscribeScoped([this](int) { Layout(); }));
  AddChild(tabs_);
}

MonitoringPage::~MonitoringPage() = default;

// Each read is awaited before the next begins, and nothing on the page is touched until all four
// are in. An exception from any of them leaves through the coroutine before Fill, so the old
// figures stay together rather than mixing with new ones.
base::Task<> MonitoringPage::RefreshAsync(std::int32_t servicesReachable, std::int32_t servicesTotal,
                                          base::CancellationToken cancellation) {
  CheckDrawThread();
  // Taken before the first suspension, so tickets follow the order in which refreshes were
  // started. If A starts, then B, and A finishes last, A finds that its ticket is no longer the
  // latest and returns without filling.
  const tirsane::LoadTicket::Ticket ticket = refreshes_.Take();
  auto figures = monitoring_->StripAsync(servicesReachable, servicesTotal, cancellation);
  const MonitoringStrip strip = co_await figures;
  auto listing = monitoring_->Store()->RunsAsync(cancellation);
  const base::wire::List<RunSummary> runs = co_await listing;
  auto reading = monitoring_->Store()->FreshnessAsync(cancellation);
  const base::wire::List<DataFreshness> freshness = co_await reading;
  // The last use of the token, so it can be moved; the earlier reads need their own copies.
  auto feeding = monitoring_->LiveAsync(std::move(cancellation));
  const base::wire::List<LiveEvent> feed = co_await feeding;
  // The refresh that started last wins, whichever read finished first.
  if (!refreshes_.IsLatest(ticket)) co_return;
  Fill(strip, servicesReachable, servicesTotal, ItemsOf(runs), ItemsOf(freshness), ItemsOf(feed));
}

void MonitoringPage::Fill(const MonitoringStrip& strip, std::int32_t servicesReachable,
                          std::int32_t servicesTotal, const std::vector<RunSummary>& runs,
                          const std::vector<DataFreshness>& freshness, const std::vector<LiveEvent>& feed) {
  // The stale count comes from the freshness rows and the services figure from the caller's
  // arguments; only the first three tiles are read from the strip.
  const auto stale =
      std::count_if(freshness.begin(), freshness.end(), [](const DataFreshness& f) { return f.IsStale(); });
  tiles_[0].Value->SetText(std::to_string(strip.RunsToday));
  tiles_[1].Value->SetText(base::Format(strip.RowsMoved, "N0"));
  tiles_[2].Value->SetText(std::to_string(strip.Failures));
  tiles_[3].Value->SetText(std::to_string(servicesReachable) + "/" + std::to_string(servicesTotal));
  tiles_[4].Value->SetText(std::to_string(stale));

  // Sorted on a copy because the argument is const. Swapping a and b in the comparison puts the
  // latest start first, and the stable sort keeps runs with equal starts in the order they were
  // read.
  std::vector<RunSummary> newestFirst = runs;
  std::stable_sort(newestFirst.begin(), newestFirst.end(),
                   [](const RunSummary& a, const RunSummary& b) { return b.Started < a.Started; });
  RowColumns<RunSummary>::Replace(*runs_, newestFirst, std::nullopt);
  std::vector<tirsane::Item> fresh;
  for (const DataFreshness& row : freshness) fresh.emplace_back(row);
  freshness_->Items() = std::move(fresh);
  freshness_->Refresh();

  // The old lines leave the pane while feedLines_ still holds them, since RemoveChild is given raw
  // pointers. Clearing the vector first would leave nothing to tell the pane which children to
  // drop.
  for (const auto& line : feedLines_) live_->RemoveChild(line.get());
  feedLines_.clear();
  for (const LiveEvent& event : feed) {
    feedLines_.push_back(
        MonitoringText(12.5f, event.At.ToString("HH:mm") + "   " + event.Actor + "   " + event.Text));
    live_->AddChild(feedLines_.back());
  }
  // Gives the pane the height of the new feed before the page lays out: ten lines make 24 + 10 *
  // 26 = 284, and an empty feed makes 24, the margins alone.
  live_->SetBounds(Rect::FromXYWH(0, 0, 1, live_->Extent()));
  Layout();
}

// Compares the whole header with case and takes the first match. The explicit Layout places the
// chosen pane even if selecting the index raises no change.
bool MonitoringPage::ShowTab(const std::string& header) {
  CheckDrawThread();
  for (int i = 0; i < tabs_->TabCount(); ++i) {
    if (tabs_->HeaderText(i) != header) continue;
    tabs_->SetSelectedIndex(i);
    Layout();
    return true;
  }
  return false;
}

void MonitoringPage::Layout() {
  const Rect box = Bounds();
  // A collapse width above zero stands in for the real width when choosing the number of columns,
  // but the tiles are still sized from the real box. Zero means none was set.
  const float effective = collapseWidth_ > 0 ? collapseWidth_ : box.Width();
  const int perRow = effective < 900 ? 3 : 5;
  // Takes off 12 at either side and the gaps of 8 between tiles. A box 1024 wide with five in a
  // row gives (1024 - 24 - 32) / 5 = 193.6; a very narrow box can make this negative, hence the
  // clamps where it is used.
  const float width = (box.Width() - 24 - static_cast<float>(perRow - 1) * 8) / static_cast<float>(perRow);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const int index = static_cast<int>(i);
    const float x = box.Left + 12 + (width + 8) * static_cast<float>(index % perRow);
    const float y = box.Top + 12 + TilePitch * static_cast<float>(index / perRow);
    Place(*tiles_[i].Label, Rect::FromXYWH(x, y, std::max(0.0f, width), 14));
    Place(*tiles_[i].Value, Rect::FromXYWH(x, y + 18, std::max(0.0f, width), 26));
  }
  // Division rounded up: five tiles at three in a row give (5 + 2) / 3 = 2 rows, so the tabs start
  // 156 below the top; at five in a row they start at 84.
  const int tileRows = (static_cast<int>(tiles_.size()) + perRow - 1) / perRow;
  const float tabsTop = box.Top + 12 + TilePitch * static_cast<float>(tileRows);
  Place(*tabs_, Rect::FromLTRB(box.Left, tabsTop, box.Right, std::max(tabsTop, box.Bottom)));
  Panel::Layout();
}

}  // namespace modules::datafactory
