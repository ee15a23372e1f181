/*
 * Shows the pipeline list with its filter strip and a blade for the selected row, and turns what
 * the user does into events for the page's owner. A change of filter only raises an event; the
 * rows are read when RefreshAsync is called, which fills the grid, restores the selection by id
 * and then has BindDetailAsync fill the blade. Selection lives in the grid and is read back from
 * it wherever it is needed, so row menu, blade actions and loading agree on one row. Both
 * asynchronous methods check again after their wait, since the user may have moved on.
 */
#include "modules/datafactory/screens/PipelinesPage.h"

#include "base/NumberFormat.h"
#include "base/wire/Kinds.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/RowColumns.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/PipelineService.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace modules::datafactory {

namespace {

// Serves as placeholder and as first list entry; CurrentFilter compares the picked text with it to
// mean no trigger filter.
constexpr const char* AnyTrigger = "Any trigger";
constexpr const char* NoValue = ListTexts::None;

// Gives null for an item that holds no PipelineSummary, so callers test the pointer before using
// it.
const PipelineSummary* RowOf(const tirsane::Item& item) {
  return item.As<PipelineSummary>();
}

std::string StateName(PipelineState state) {
  std::string text;
  base::wire::ValueKind<PipelineState>::Text(text, state);
  return text;
}

// Failing first: the order an operator scans a list in.
int SeverityRank(PipelineState state) {
  switch (state) {
    case PipelineState::Failed:
      return 0;
    case PipelineState::Running:
      return 1;
    case PipelineState::Paused:
      return 2;
    default:
      return 3;
  }
}

// A missing text and an empty one read the same in the blade: both become NoValue.
std::string Or(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : NoValue;
}

}  // namespace

PipelinesPage::PipelinesPage(std::shared_ptr<PipelineService> pipelines)
    : pipelines_(std::move(pipelines)),
      filter_(std::make_shared<tirsane::FilterStrip>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  // The order of these segments is a contract with CurrentFilter, which casts the selected
  // position straight to PipelineStateFilter. Reordering the labels without the enum would filter
  // by the wrong state.
  filter_->Segments()->Items() = {"All", "Enabled", "Failing", "Paused"};
  filter_->Segments()->SetSelectedIndex(0);
  filter_->List()->SetPlaceholder(AnyTrigger);
  filter_->List()->Items() = {AnyTrigger, "Daily", "Hourly", "Tumbling", "Change feed", "Weekly", "Manual"};
  filter_->Search()->SetPlaceholder("Search pipelines\u2026");
  // Subscribed after the initial segment and list entries are set, so that setup does not raise
  // filterChanged_ while the page is still being built.
  subscriptions_.push_back(
      filter_->Segments()->SelectionChanged.SubscribeScoped([this](int) { filterChanged_.Invoke(); }));
  subscriptions_.push_back(
      filter_->List()->SelectionChanged.SubscribeScoped([this](int) { filterChanged_.Invoke(); }));
  subscriptions_.push_back(filter_->Search()->SearchRequested.SubscribeScoped(
      [this](const std::string&) { filterChanged_.Invoke(); }));

  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));
  foot_->SetGrid(grid_);
  foot_->SetSelectedNoun("selected");
  BuildColumns();
  BuildRowMenu();
  // Activating a row passes on the row that was activated, not the grid's current selection.
  subscriptions_.push_back(grid_->RowActivated.SubscribeScoped([this](const tirsane::Item& item) {
    if (const PipelineSummary* row = RowOf(item)) builderRequested_.Invoke(*row);
  }));
  subscriptions_.push_back(
      grid_->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { selectionChanged_.Invoke(); }));

  // The grid, foot and filter must exist by now because the frame is built around them, and the
  // subscriptions below need the frame.
  frame_ = markup::MainViewFrame::Build(grid_, foot_, filter_);
  // Titled before the install answers (or when it never does); the count and command come with the list.
  frame_->ShowHeader("Pipelines", "", "");
  subscriptions_.push_back(frame_->PrimaryInvoked.SubscribeScoped([this] { publishAllRequested_.Invoke(); }));
  subscriptions_.push_back(frame_->CommandInvoked.SubscribeScoped([this](const std::string& id) {
    if (id == "new") newPipelineRequested_.Invoke();
  }));
  // These ids are the action names that ShowSelection puts in the blade, so a rename has to be
  // made in both places. An id not listed here does nothing.
  subscriptions_.push_back(frame_->ActionInvoked.SubscribeScoped([this](const std::string& id) {
    if (id == "triggerNow")
      WithSelected(triggerNowRequested_, true);
    else if (id == "builder")
      WithSelected(builderRequested_);
    else if (id == "runs" && Selected())
      runsRequested_.Invoke();
    else if (id == "delete")
      WithSelected(deleteRequested_);
  }));

  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame_->Frame()->Root(), 0, 0);
  // Puts the empty blade in place before any refresh; it writes to frame_, so it has to follow the
  // frame's construction.
  ShowSelection(std::nullopt, std::nullopt);
}

PipelinesPage::~PipelinesPage() = default;

void PipelinesPage::BuildColumns() {
  using tirsane::GridLength;
  using tirsane::GridUnitType;
  using Columns = RowColumns<PipelineSummary>;
  auto& grid = *grid_;
  Columns::Add(grid, "id", "Pipeline", GridLength::Star(1.3f), 140,
               [](const PipelineSummary& r) { return r.Id; });
  Columns::Add(grid, "source", "Source", GridLength{96, GridUnitType::Pixel}, 60,
               [](const PipelineSummary& r) { return r.Source; });
  Columns::Add(grid, "sink", "Sink", GridLength{84, GridUnitType::Pixel}, 60,
               [](const PipelineSummary& r) { return r.Sink; });
  Columns::Add(grid, "trigger", "Trigger", GridLength::Star(0.9f), 110,
               [](const PipelineSummary& r) { return r.Trigger; });
  // The cell shows formatted text, but sorting uses the time itself, so the wording of the text
  // does not affect the order.
  Columns::Add(grid, "last", "Last run", GridLength{100, GridUnitType::Pixel}, 60,
               [](const PipelineSummary& r) { return ListTexts::When(r.LastRunAt); })
      .Comparer = Columns::ByValue([](const PipelineSummary& r) { return r.LastRunAt; });
  // Sorting by value matters here: as text, "10m 00s" would come before "2m 05s".
  Columns::Add(grid, "median", "Median", GridLength{88, GridUnitType::Pixel}, 60,
               [](const PipelineSummary& r) { return DurationText(r.Median()); })
      .Comparer = Columns::ByValue([](const PipelineSummary& r) { return r.Median(); });
  // Sorts by SeverityRank instead of the state's name, so an ascending sort gives failed, running,
  // paused and then the rest. The rank is wrapped in an optional like the values of the other two
  // comparers.
  Columns::Add(grid, "state", "State", GridLength{100, GridUnitType::Pixel}, 60,
               [](const PipelineSummary& r) { return StateName(r.State); })
      .Comparer =
      Columns::ByValue([](const PipelineSummary& r) { return std::optional<int>(SeverityRank(r.State)); });
}

// The entries act on the grid's selection at the moment of the click, through the same guards as
// the blade's actions. Deleting only raises a request here; the page removes nothing itself.
void PipelinesPage::BuildRowMenu() {
  const auto item = [](const char* text) { return std::make_shared<tirsane::MenuItem>(text); };
  auto builder = item("Open in Builder");
  auto trigger = item("Trigger now");
  auto runs = item("Runs");
  auto remove = item("Delete\u2026");
  subscriptions_.push_back(builder->Clicked.SubscribeScoped([this] {
    CheckDrawThread();
    WithSelected(builderRequested_);
  }));
  // The entry is not disabled for a paused pipeline; the true argument makes the click do nothing
  // in that case.
  subscriptions_.push_back(trigger->Clicked.SubscribeScoped([this] {
    CheckDrawThread();
    WithSelected(triggerNowRequested_, true);
  }));
  subscriptions_.push_back(runs->Clicked.SubscribeScoped([this] {
    CheckDrawThread();
    if (Selected()) runsRequested_.Invoke();
  }));
  subscriptions_.push_back(remove->Clicked.SubscribeScoped([this] {
    CheckDrawThread();
    WithSelected(deleteRequested_);
  }));
  grid_->SetContextMenu({builder, trigger, runs, tirsane::MenuItem::Separator(), remove});
}

// Holds its own copy of the row while the handlers run, so a handler that changes the selection or
// reloads the grid does not alter what is passed on. Without a selection nothing is raised.
void PipelinesPage::WithSelected(base::Event<PipelineSummary>& event, bool unlessPaused) {
  const std::optional<PipelineSummary> selected = Selected();
  if (!selected) return;
  if (unlessPaused && selected->State == PipelineState::Paused) return;
  event.Invoke(*selected);
}

std::optional<PipelineSummary> PipelinesPage::Selected() const {
  return RowColumns<PipelineSummary>::Selected(*grid_);
}

// Turns the strip's controls into the query for the service. With "Failing" and "Daily" picked,
// the state is the enum value 2 and the trigger is "Daily"; with "Any trigger" the trigger is left
// empty.
PipelineFilter PipelinesPage::CurrentFilter() const {
  const int segment = filter_->Segments()->SelectedIndex();
  std::optional<std::string> trigger = filter_->List()->SelectedItem();
  if (trigger && *trigger == AnyTrigger) trigger.reset();
  // A negative position means no segment is selected and counts as All; casting it would give a
  // value outside the listed segments.
  return PipelineFilter{
      .State = segment < 0 ? PipelineStateFilter::All : static_cast<PipelineStateFilter>(segment),
      .Trigger = std::move(trigger),
      .Search = filter_->Search()->Text()};
}

base::Task<> PipelinesPage::RefreshAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Taken before the read starts, so tickets follow the order in which refreshes were asked for
  // and not the order in which answers arrive.
  const tirsane::LoadTicket::Ticket ticket = refreshes_.Take();
  auto listing = pipelines_->ListAsync(CurrentFilter(), cancellation);
  const PipelineListResult result = co_await listing;
  // If a second refresh began while this one waited, this result is dropped here, before rows,
  // header or blade are touched.
  if (!refreshes_.IsLatest(ticket)) co_return;
  rows_ = ItemsOf(result.Rows);
  // Selected() is evaluated before Replace swaps the items, so it still names the old row. If that
  // id is missing from the new rows, the selection is cleared.
  RowColumns<PipelineSummary>::Replace(*grid_, rows_, Selected());
  // Two different empty cases: the service's result explains a list with no rows, while the next
  // message covers rows hidden by the grid's own column filters.
  grid_->SetEmptyMessage(result.EmptyMessage());
  grid_->SetFilteredEmptyMessage("No pipeline matches the column filters.");
  // Counts the rows the service returned, so column filters in the grid do not change the number
  // in the header.
  const std::size_t count = rows_.size();
  counts_ = ListTexts::Counted(count, "pipeline");
  frame_->ShowHeader("Pipelines", counts_, "Publish all");
  const std::vector<markup::MainViewFrame::Command> commands = {{"new", "New pipeline", true}};
  frame_->ShowCommands(&commands);
  // Runs after the selection is restored, because the blade is bound to whatever row is selected
  // at that point. The token was copied for the list read and can be moved here.
  auto binding = BindDetailAsync(std::move(cancellation));
  co_await binding;
  Layout();
}

bool PipelinesPage::SelectById(const std::string& id) {
  CheckDrawThread();
  return RowColumns<PipelineSummary>::SelectById(*grid_, id);
}

// Keeps a copy of the selected row across the wait and compares ids afterwards. If row A was
// selected at the start and row B is selected when A's detail arrives, the detail is dropped.
base::Task<> PipelinesPage::BindDetailAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<PipelineSummary> selected = Selected();
  if (!selected) {
    ShowSelection(std::nullopt, std::nullopt);
    co_return;
  }
  auto reading = pipelines_->Store()->DetailAsync(selected->Id, std::move(cancellation));
  const std::optional<PipelineDetail> detail = co_await reading;
  // A selection that moved on while the detail was read keeps its own blade.
  const std::optional<PipelineSummary> now = Selected();
  if (!now || now->Id != selected->Id) co_return;
  ShowSelection(selected, detail);
}

// Works from the summary alone when the detail is empty: folder and trigger come from the summary,
// and facts found only in the detail show NoValue. The whole blade is rebuilt on each call, so
// nothing of the previous pipeline remains.
void PipelinesPage::ShowSelection(const std::optional<PipelineSummary>& summary,
                                  const std::optional<PipelineDetail>& detail) {
  if (!summary) {
    blade_ = BladeView::Empty("Select a pipeline to see its facts.");
    blade_.ShowIn(*frame_);
    return;
  }
  const std::string folder = detail ? detail->Folder : summary->Folder;
  const std::string trigger = detail ? detail->Trigger : summary->Trigger;
  const bool paused = summary->State == PipelineState::Paused;
  blade_ = BladeView{
      .Title = summary->Id,
      .Badge = StateName(summary->State),
      .Meta = folder + " \u00B7 " + trigger,
      .Facts = {{"Folder", folder},
                {"Description",
                 detail && !base::IsBlank(detail->Description) ? detail->Description : NoValue},
                {"Trigger", trigger},
                {"Container", detail ? Or(detail->Container) : NoValue},
                {"Concurrency", detail ? std::to_string(detail->Concurrency) : NoValue},
                {"Timeout", detail ? DurationText(detail->Timeout) : NoValue},
                {"Owner", detail ? Or(detail->Owner) : NoValue},
                {"Median", DurationText(summary->Median())}},
      .Actions = {{.Name = "triggerNow",
                   .Label = "Trigger now",
                   .Enabled = !paused,
                   .Rule = paused ? std::optional<std::string>("Paused \u2014 start its trigger to run it.")
                                  : std::nullopt},
                  {.Name = "builder", .Label = "Builder"},
                  {.Name = "runs", .Label = "Runs"}},
      .Overflow = {{.Name = "delete", .Label = "Delete\u2026"}}};
  // Goes with the disabled "Trigger now" action, whose rule gives the user the way out of this
  // state.
  if (paused) {
    blade_.NoticeTitle = "Paused";
    blade_.NoticeText = "Its trigger is stopped, so it will not run on a schedule.";
  }
  blade_.ShowIn(*frame_);
}

// Minutes are not carried into hours and seconds are padded only after a minute part: 45 seconds
// gives "45s", 125 gives "2m 05s" and 3725 gives "62m 05s".
std::string PipelinesPage::DurationText(const std::optional<base::TimeSpan>& duration) {
  if (!duration) return NoValue;
  // Whole minutes of the entire span, with the remainder cut off; Seconds() supplies the part
  // below a minute.
  const std::int64_t minutes = duration->Ticks() / base::TimeSpan::TicksPerMinute;
  if (minutes != 0) return std::to_string(minutes) + "m " + base::Format(duration->Seconds(), "00") + "s";
  return std::to_string(duration->Seconds()) + "s";
}

// Sets visibility in both directions, so columns return when the page widens. At 1300 the sink
// column shows while trigger and median are hidden; from 1480 the three are visible.
void PipelinesPage::ApplyCollapse(float width) {
  for (const auto& column : grid_->Columns()) {
    if (column->Id == "trigger" || column->Id == "median") column->Visible = width >= 1480;
    if (column->Id == "sink") column->Visible = width >= 1195;
  }
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
}

// Column visibility has to be settled before the base class lays out the grid. A collapse width of
// zero means none was given, and the page's own width decides.
void PipelinesPage::Layout() {
  ApplyCollapse(collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width());
  Grid::Layout();
}

}  // namespace modules::datafactory
