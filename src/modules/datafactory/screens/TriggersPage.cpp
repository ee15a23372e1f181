/*
 * Lists the triggers in a grid with a blade about the selected one, and turns clicks into events
 * rather than changing a trigger itself. The constructor wires grid, frame and foot and ends on an
 * empty blade. RefreshAsync then fills the rows, and BindDetailAsync reads what the blade needs
 * and hands it to ShowSelection, the one place that builds blade_. Both coroutines check after
 * their waits whether the answer still applies. The selection lives in the grid and is read afresh
 * through Selected() wherever it is needed.
 */
#include "modules/datafactory/screens/TriggersPage.h"

#include "base/Text.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/RowColumns.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/TriggerService.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace modules::datafactory {

namespace {

// Shared by the State column, the blade's badge and its State fact, so the three can't disagree.
std::string StateText(const TriggerSummary& trigger) {
  return trigger.Enabled ? "Enabled" : "Stopped";
}

// Kinds that fire on what arrives keep a watermark rather than a last firing time.
bool KeepsWatermark(TriggerKind kind) {
  return kind == TriggerKind::Tumbling || kind == TriggerKind::ChangeFeed ||
         kind == TriggerKind::BlobCreated || kind == TriggerKind::FileArrived;
}

}  // namespace

TriggersPage::TriggersPage(std::shared_ptr<TriggerService> triggers)
    : triggers_(std::move(triggers)),
      filter_(std::make_shared<tirsane::FilterStrip>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  filter_->SetShowSearch(false);
  // With both units in percent, the 100 by 100 below means the whole space on offer, not pixels.
  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));

  using tirsane::GridLength;
  using tirsane::GridUnitType;
  using Columns = RowColumns<TriggerSummary>;
  auto& grid = *grid_;
  Columns::Add(grid, "id", "Trigger", GridLength::Star(1.3f), 140,
               [](const TriggerSummary& t) { return t.Id; });
  Columns::Add(grid, "kind", "Type", GridLength{110, GridUnitType::Pixel}, 60,
               [](const TriggerSummary& t) { return KindLabel(t.Kind); });
  Columns::Add(grid, "recurrence", "Recurrence", GridLength::Star(1), 130,
               [](const TriggerSummary& t) { return t.Recurrence; });
  Columns::Add(grid, "pipelines", "Starts", GridLength::Star(1), 120,
               [](const TriggerSummary& t) { return Starts(t); });
  // The cell shows text, so the column gets a comparer on NextFire itself; sorting then follows
  // the time and not its wording.
  Columns::Add(grid, "next", "Next fire", GridLength{120, GridUnitType::Pixel}, 60,
               [](const TriggerSummary& t) { return ListTexts::When(t.NextFire); })
      .Comparer = Columns::ByValue([](const TriggerSummary& t) { return t.NextFire; });
  Columns::Add(grid, "enabled", "State", GridLength{100, GridUnitType::Pixel}, 60, StateText);
  // Only passes the change on; the blade is not rebound here. Whoever listens has to call
  // BindDetailAsync, which RefreshAsync otherwise does after a reload.
  subscriptions_.push_back(
      grid_->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { selectionChanged_.Invoke(); }));

  frame_ = markup::MainViewFrame::Build(grid_, foot_, filter_);
  // Titled before the install answers (or when it never does); the count and command come with the list.
  frame_->ShowHeader("Triggers", "", "");
  foot_->SetGrid(grid_);
  // An empty optional asks for a new trigger, while the "edit" action below sends the selected one
  // through the same event.
  subscriptions_.push_back(
      frame_->PrimaryInvoked.SubscribeScoped([this] { editRequested_.Invoke(std::nullopt); }));
  subscriptions_.push_back(frame_->ActionInvoked.SubscribeScoped([this](const std::string& key) {
    // Read at the click, so the event carries the trigger selected now and not the one the blade
    // was built for. With nothing selected the click is dropped.
    const std::optional<TriggerSummary> selected = Selected();
    if (!selected) return;
    // These keys must match the action names given in ShowSelection; an unknown key does nothing.
    if (key == "toggle")
      toggleRequested_.Invoke(*selected);
    else if (key == "edit")
      editRequested_.Invoke(selected);
    else if (key == "delete")
      deleteRequested_.Invoke(*selected);
  }));

  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame_->Frame()->Root(), 0, 0);
  // Needs frame_, so it comes after the frame is built.
  ShowSelection(std::nullopt, std::nullopt, std::nullopt);
}

TriggersPage::~TriggersPage() = default;

std::string TriggersPage::KindLabel(TriggerKind kind) {
  switch (kind) {
    case TriggerKind::Schedule:
      return "Schedule";
    case TriggerKind::Tumbling:
      return "Tumbling";
    case TriggerKind::ChangeFeed:
      return "Change feed";
    case TriggerKind::Manual:
      return "Manual";
    case TriggerKind::BlobCreated:
      return "Blob created";
    case TriggerKind::FileArrived:
      return "File arrived";
  }
  // Reached only by a value without a case above: 42 would read "42". Leaving out a default lets
  // compilers warn when a new kind has no label.
  return std::to_string(static_cast<int>(kind));
}

std::string TriggersPage::Starts(const TriggerSummary& trigger) {
  const auto& pipelines = ItemsOf(trigger.Pipelines);
  return pipelines.empty() ? "nothing" : base::Join(", ", pipelines);
}

std::optional<TriggerSummary> TriggersPage::Selected() const {
  return RowColumns<TriggerSummary>::Selected(*grid_);
}

bool TriggersPage::SelectById(const std::string& id) {
  CheckDrawThread();
  return RowColumns<TriggerSummary>::SelectById(*grid_, id);
}

base::Task<> TriggersPage::RefreshAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Taken before the wait. If a second refresh starts while this one is waiting, this ticket is no
  // longer the latest and its reply is dropped below, even when it arrives last.
  const tirsane::LoadTicket::Ticket ticket = refreshes_.Take();
  auto listing = triggers_->Store()->ListAsync(cancellation);
  const base::wire::List<TriggerSummary> listed = co_await listing;
  if (!refreshes_.IsLatest(ticket)) co_return;
  rows_ = ItemsOf(listed);
  // Selected() is evaluated as an argument, before Replace runs, so it still names the selection
  // among the old rows.
  RowColumns<TriggerSummary>::Replace(*grid_, rows_, Selected());
  // Set only once a list has arrived, so the grid doesn't claim there are no triggers while the
  // reply is still out.
  grid_->SetEmptyMessage("No triggers yet");
  grid_->SetFilteredEmptyMessage("No trigger matches the column filters.");
  counts_ = ListTexts::Counted(rows_.size(), "trigger");
  frame_->ShowHeader("Triggers", counts_, "New trigger");
  foot_->SetSelectedNoun("selected");
  auto binding = BindDetailAsync(std::move(cancellation));
  co_await binding;
  Layout();
}

base::Task<> TriggersPage::BindDetailAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<TriggerSummary> selected = Selected();
  if (!selected) {
    ShowSelection(std::nullopt, std::nullopt, std::nullopt);
    co_return;
  }
  auto reading = triggers_->Store()->DetailAsync(selected->Id, cancellation);
  // The two reads run one after the other, and the selection may change during either; one check
  // after both covers them.
  const std::optional<TriggerDetail> detail = co_await reading;
  auto watching = triggers_->WatchesAsync(selected, std::move(cancellation));
  const std::optional<std::string> watches = co_await watching;
  // A selection that moved on while these were read keeps its own blade.
  const std::optional<TriggerSummary> now = Selected();
  // Compared by id, since a refresh may have replaced the row with a newer copy of the same
  // trigger. That copy still gets its blade, though built from the summary taken before the reads.
  if (!now || now->Id != selected->Id) co_return;
  ShowSelection(selected, detail, watches);
}

void TriggersPage::ShowSelection(const std::optional<TriggerSummary>& trigger,
                                 const std::optional<TriggerDetail>& detail,
                                 const std::optional<std::string>& watches) {
  if (!trigger) {
    blade_ = BladeView::Empty("Select a trigger to see when it fires.");
    blade_.ShowIn(*frame_);
    return;
  }
  std::string fires = ListTexts::None;
  // What the trigger watches wins over firing times. Without it the first three times are joined,
  // so five upcoming firings show three; with neither, the placeholder stays.
  if (watches) {
    fires = *watches;
  } else if (detail && !ItemsOf(detail->NextFires).empty()) {
    std::vector<std::string> times;
    for (const base::DateTimeOffset& at : ItemsOf(detail->NextFires)) {
      if (times.size() == 3) break;
      times.push_back(ListTexts::When(at));
    }
    fires = base::Join(", ", times);
  }
  const std::string starts = Starts(*trigger);
  // The last fact reads LastFire for every kind and only its label changes: a tumbling trigger
  // shows it as "Watermark", a scheduled one as "Last fire", and both say "never" without a value.
  blade_ = BladeView{.Title = trigger->Id,
                     .Badge = StateText(*trigger),
                     .Meta = KindLabel(trigger->Kind) + " \u00B7 " + trigger->Recurrence,
                     .Facts = {{"Type", KindLabel(trigger->Kind)},
                               {"Recurrence", trigger->Recurrence},
                               {"State", StateText(*trigger)},
                               {"Starts", starts},
                               {"Next fires", fires},
                               {KeepsWatermark(trigger->Kind) ? "Watermark" : "Last fire",
                                detail && detail->LastFire ? ListTexts::When(detail->LastFire) : "never"}},
                     .Actions = {{.Name = "toggle", .Label = trigger->Enabled ? "Stop" : "Start"},
                                 {.Name = "edit", .Label = "Edit"},
                                 {.Name = "delete", .Label = "Delete\u2026"}}};
  if (!trigger->Enabled) {
    blade_.NoticeTitle = "Stopped";
    blade_.NoticeText = "This trigger is not firing, so " + starts + " will not start on its schedule.";
  }
  blade_.ShowIn(*frame_);
}

void TriggersPage::Layout() {
  // A collapse width above zero overrides the page's own: 600 set on a page 900 wide picks the
  // breakpoint for 600, while 0 falls back to 900. The breakpoint is applied before the base
  // layout, which then arranges the frame in its new form.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
}

}  // namespace modules::datafactory
