/*
 * Shows alerts in a grid with a filter strip and a blade for the selected row. The filter segments
 * choose what RefreshAsync asks the service for; the answer fills the grid, the counts and the
 * blade. A segment or selection change here just raises an event: the reload or the new blade
 * comes when RefreshAsync or ShowSelection is called. Blade actions likewise leave as events that
 * carry the selected alert.
 */
#include "modules/datafactory/screens/AlertsPage.h"

#include "base/wire/Kinds.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/RowColumns.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/ListItems.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace modules::datafactory {

namespace {

std::string AlertState(const Alert& alert) {
  return alert.Acknowledged ? "Acknowledged" : "Firing";
}

tirsane::InfoBarSeverity NoticeLevelOf(AlertSeverity severity) {
  switch (severity) {
    case AlertSeverity::Warning:
      return tirsane::InfoBarSeverity::Warning;
    case AlertSeverity::Info:
      return tirsane::InfoBarSeverity::Info;
    // Severities other than Warning and Info, including one added later, show as errors.
    default:
      return tirsane::InfoBarSeverity::Error;
  }
}

}  // namespace

AlertsPage::AlertsPage(std::shared_ptr<AlertService> alerts)
    : service_(std::move(alerts)),
      filter_(std::make_shared<tirsane::FilterStrip>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));
  filter_->SetShowSearch(false);
  filter_->SetSegmentsOwnWidth(300);

  using tirsane::GridLength;
  using tirsane::GridUnitType;
  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);

  // The order matters: CurrentFilter casts the selected index straight to AlertFilter, so index 1
  // has to be the value of Acknowledged.
  filter_->Segments()->Items() = {"Firing", "Acknowledged", "All"};
  filter_->Segments()->SetSelectedIndex(0);
  // Subscribed after the first segment is selected, so setting up the page does not raise
  // FilterChanged.
  subscriptions_.push_back(
      filter_->Segments()->SelectionChanged.SubscribeScoped([this](int) { filterChanged_.Invoke(); }));

  using Columns = RowColumns<Alert>;
  auto& grid = *grid_;
  Columns::Add(grid, "severity", "", GridLength{88, GridUnitType::Pixel}, 60,
               [](const Alert& a) { return SeverityName(a.Severity); });
  Columns::Add(grid, "title", "Alert", GridLength::Star(1.6f), 180, [](const Alert& a) { return a.Title; });
  Columns::Add(grid, "target", "Target", GridLength::Star(1), 130, [](const Alert& a) { return a.Target; });
  // As text "02 Mar" would come before "10 Feb", so this column compares the times themselves and
  // not the shown strings.
  Columns::Add(grid, "raised", "Raised", GridLength{120, GridUnitType::Pixel}, 60, [](const Alert& a) {
    return ListTexts::When(a.Raised);
  }).Comparer = Columns::ByValue([](const Alert& a) { return std::optional(a.Raised); });
  Columns::Add(grid, "ack", "State", GridLength{120, GridUnitType::Pixel}, 60, AlertState);
  subscriptions_.push_back(
      grid_->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { selectionChanged_.Invoke(); }));

  frame_ = markup::MainViewFrame::Build(grid_, foot_, filter_);
  // Titled before the install answers (or when it never does); the count and command come with the list.
  frame_->ShowHeader("Alerts", "", "");
  foot_->SetGrid(grid_);
  foot_->SetSelectedNoun("selected");
  frame_->HidePrimary();
  subscriptions_.push_back(frame_->ActionInvoked.SubscribeScoped([this](const std::string& key) {
    // The selection is read when the button is pressed, so the event carries the row as the grid
    // has it then, not the one the blade was built from. Without a selection the press is dropped.
    const std::optional<Alert> selected = Selected();
    if (!selected) return;
    if (key == "acknowledge")
      acknowledgeRequested_.Invoke(*selected);
    else if (key == "openTarget")
      openTargetRequested_.Invoke(*selected);
  }));

  Add(frame_->Frame()->Root(), 0, 0);
  ShowSelection();
}

AlertsPage::~AlertsPage() = default;

std::string AlertsPage::Plural(std::size_t count) {
  return ListTexts::Counted(count, "alert");
}

std::string AlertsPage::SeverityName(AlertSeverity severity) {
  std::string text;
  base::wire::ValueKind<AlertSeverity>::Text(text, severity);
  return text;
}

AlertFilter AlertsPage::CurrentFilter() const {
  const int segment = filter_->Segments()->SelectedIndex();
  return segment < 0 ? AlertFilter::Firing : static_cast<AlertFilter>(segment);
}

std::optional<Alert> AlertsPage::Selected() const {
  return RowColumns<Alert>::Selected(*grid_);
}

bool AlertsPage::SelectById(const std::string& id) {
  CheckDrawThread();
  return RowColumns<Alert>::SelectById(*grid_, id);
}

base::Task<> AlertsPage::RefreshAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Each refresh takes a ticket before it waits. If a second one starts while the first is
  // loading, the first finds at the check below that it is no longer the latest and leaves the
  // page alone, whichever answer comes back first.
  const tirsane::LoadTicket::Ticket ticket = refreshes_.Take();
  // Read before the wait, so the empty message below fits the filter that was asked for even if
  // the segment changes meanwhile.
  const AlertFilter filter = CurrentFilter();
  auto listing = service_->ListAsync(filter, std::move(cancellation));
  const base::wire::List<Alert> listed = co_await listing;
  if (!refreshes_.IsLatest(ticket)) co_return;
  alerts_ = ItemsOf(listed);
  // Selected() is read after the wait and before the rows are swapped, so a row picked during the
  // load is the one to be kept.
  RowColumns<Alert>::Replace(*grid_, alerts_, Selected());
  grid_->SetEmptyMessage(filter == AlertFilter::Firing ? "Nothing is firing."
                                                       : "No alerts match this filter.");
  grid_->SetFilteredEmptyMessage("No alert matches the column filters.");
  counts_ = Plural(alerts_.size());
  frame_->ShowHeader("Alerts", counts_, "");
  foot_->SetSelectedNoun("selected");
  ShowSelection();
  Layout();
}

void AlertsPage::ShowSelection() {
  CheckDrawThread();
  const std::optional<Alert> alert = Selected();
  if (!alert) {
    blade_ = BladeView::Empty("Select an alert to see why it fired.");
    blade_.ShowIn(*frame_);
    return;
  }
  const std::string severity = SeverityName(alert->Severity);
  const std::string raised = ListTexts::When(alert->Raised);
  blade_ = BladeView{
      .Title = alert->Title,
      .Badge = severity,
      .Meta = alert->Target + " \u00B7 " + raised,
      .Facts = {{"Severity", severity},
                {"Target", alert->Target},
                {"Raised", raised},
                {"State", AlertState(*alert)},
                {"Why", alert->Why}},
      .NoticeLevel = NoticeLevelOf(alert->Severity),
      .Actions = {{.Name = "acknowledge", .Label = alert->Acknowledged ? "Un-acknowledge" : "Acknowledge"},
                  {.Name = "openTarget", .Label = "Open"}}};
  // An acknowledged alert gets no notice: both texts stay unset, and the reason remains in the
  // "Why" fact.
  if (!alert->Acknowledged) {
    blade_.NoticeTitle = severity;
    blade_.NoticeText = alert->Why;
  }
  blade_.ShowIn(*frame_);
}

void AlertsPage::Layout() {
  // A collapse width above zero takes the place of the page's own width. The breakpoint goes in
  // before Grid::Layout so that the pass uses it.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
}

}  // namespace modules::datafactory
