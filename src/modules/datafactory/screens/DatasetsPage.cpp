/*
 * Lists datasets in a grid under a segment and search filter, with a blade for the selected row.
 * User input only raises events here; a listener is expected to call RefreshAsync or
 * BindDetailAsync in answer. RefreshAsync replaces the rows and then runs BindDetailAsync, which
 * reads the details and passes them to ShowSelection. Both await service reads while the user can
 * go on clicking, so each checks before touching the page that its result still applies: a refresh
 * by ticket, a binding by the selected id.
 */
#include "modules/datafactory/screens/DatasetsPage.h"

#include "base/Text.h"
#include "base/wire/Kinds.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/RowColumns.h"
#include "modules/datafactory/services/DatasetService.h"
#include "modules/datafactory/services/ListItems.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace modules::datafactory {

DatasetsPage::DatasetsPage(std::shared_ptr<DatasetService> datasets)
    : datasets_(std::move(datasets)),
      filter_(std::make_shared<tirsane::FilterStrip>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  // CurrentFilter casts the segment index straight to DatasetFilter, so the order here has to
  // match the values of that enum.
  filter_->Segments()->Items() = {"All", "Fresh", "Stale"};
  // Set before the subscription below, so building the page raises no filterChanged_.
  filter_->Segments()->SetSelectedIndex(0);
  filter_->Search()->SetPlaceholder("Search datasets\u2026");
  subscriptions_.push_back(
      filter_->Segments()->SelectionChanged.SubscribeScoped([this](int) { filterChanged_.Invoke(); }));
  subscriptions_.push_back(filter_->Search()->SearchRequested.SubscribeScoped(
      [this](const std::string&) { filterChanged_.Invoke(); }));

  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));

  using tirsane::GridLength;
  using tirsane::GridUnitType;
  using Columns = RowColumns<DatasetSummary>;
  auto& grid = *grid_;
  Columns::Add(grid, "id", "Dataset", GridLength::Star(1.4f), 150,
               [](const DatasetSummary& d) { return d.Id; });
  Columns::Add(grid, "source", "Source", GridLength::Star(0.9f), 110,
               [](const DatasetSummary& d) { return d.Source; });
  Columns::Add(grid, "format", "Format", GridLength{88, GridUnitType::Pixel}, 60,
               [](const DatasetSummary& d) { return d.Format; });
  // Sorting uses the raw count instead of the shortened text: 900 comes before 12000, while as
  // text "12000" would come before "900".
  Columns::Add(grid, "rows", "Rows", GridLength{96, GridUnitType::Pixel}, 60, [](const DatasetSummary& d) {
    return ListTexts::Compact(d.Rows);
  }).Comparer = Columns::ByValue([](const DatasetSummary& d) { return std::optional<std::int64_t>(d.Rows); });
  Columns::Add(grid, "written", "Last write", GridLength{110, GridUnitType::Pixel}, 60,
               [](const DatasetSummary& d) { return ListTexts::When(d.LastWrite); })
      .Comparer = Columns::ByValue([](const DatasetSummary& d) { return d.LastWrite; });
  Columns::Add(grid, "fresh", "Freshness", GridLength{100, GridUnitType::Pixel}, 60,
               [](const DatasetSummary& d) { return FreshnessName(d.Freshness); });
  subscriptions_.push_back(
      grid_->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { selectionChanged_.Invoke(); }));

  frame_ = markup::MainViewFrame::Build(grid_, foot_, filter_);
  // Titled before the install answers (or when it never does); the count and command come with the list.
  frame_->ShowHeader("Datasets", "", "");
  foot_->SetGrid(grid_);
  foot_->SetSelectedNoun("selected");
  subscriptions_.push_back(frame_->PrimaryInvoked.SubscribeScoped([this] { linkSourceRequested_.Invoke(); }));
  // The key has to equal the action name given in ShowSelection. The selection is read at the
  // moment of the click, and with no row selected nothing is raised.
  subscriptions_.push_back(frame_->ActionInvoked.SubscribeScoped([this](const std::string& key) {
    if (key != "openSchema") return;
    if (const std::optional<DatasetSummary> selected = Selected()) openSchemaRequested_.Invoke(selected->Id);
  }));

  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame_->Frame()->Root(), 0, 0);
  ShowSelection(std::nullopt, std::nullopt, nullptr);
}

DatasetsPage::~DatasetsPage() = default;

// The wire text of the value doubles as the display text, so changing it also changes the
// Freshness column and the blade.
std::string DatasetsPage::FreshnessName(Freshness freshness) {
  std::string text;
  base::wire::ValueKind<Freshness>::Text(text, freshness);
  return text;
}

DatasetFilter DatasetsPage::CurrentFilter() const {
  const int segment = filter_->Segments()->SelectedIndex();
  return segment < 0 ? DatasetFilter::All : static_cast<DatasetFilter>(segment);
}

std::optional<DatasetSummary> DatasetsPage::Selected() const {
  return RowColumns<DatasetSummary>::Selected(*grid_);
}

bool DatasetsPage::SelectById(const std::string& id) {
  CheckDrawThread();
  return RowColumns<DatasetSummary>::SelectById(*grid_, id);
}

// The ticket is taken before the first await, so a refresh started later holds a newer one. If the
// user picks Fresh and then Stale while the first reads are still running, the Fresh result is
// dropped whenever it arrives.
base::Task<> DatasetsPage::RefreshAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const tirsane::LoadTicket::Ticket ticket = refreshes_.Take();
  auto listing = datasets_->ListAsync(CurrentFilter(), filter_->Search()->Text(), cancellation);
  const base::wire::List<DatasetSummary> listed = co_await listing;
  // Read without filter or search, only to learn whether there are datasets at all. No rows out of
  // 12 datasets says that nothing matches; no rows out of none says "No datasets yet" and fills
  // the foot line.
  auto everything = datasets_->ListAsync(DatasetFilter::All, std::nullopt, cancellation);
  const base::wire::List<DatasetSummary> all = co_await everything;
  // Checked after both reads and before the first change to the page, so an outdated refresh
  // leaves rows, counts and blade alone.
  if (!refreshes_.IsLatest(ticket)) co_return;
  holdsAny_ = !ItemsOf(all).empty();
  rows_ = ItemsOf(listed);
  RowColumns<DatasetSummary>::Replace(*grid_, rows_, Selected());
  grid_->SetEmptyMessage(holdsAny_ ? "No dataset matches this filter and search." : "No datasets yet");
  grid_->SetFilteredEmptyMessage("No dataset matches the column filters.");
  // Counts the rows left by the filter and search, not everything the second read returned.
  counts_ = ListTexts::Counted(rows_.size(), "dataset");
  frame_->ShowHeader("Datasets", counts_, "Link a source");
  foot_->SetText(holdsAny_ ? "" : "Datasets are created by the agent, not by hand");
  auto binding = BindDetailAsync(std::move(cancellation));
  co_await binding;
  Layout();
}

// Until both reads are done the blade keeps what it showed before; only an empty selection clears
// it at once. The selected row is copied first, because the selection can change during either
// await.
base::Task<> DatasetsPage::BindDetailAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<DatasetSummary> selected = Selected();
  if (!selected) {
    ShowSelection(std::nullopt, std::nullopt, nullptr);
    co_return;
  }
  auto reading = datasets_->Store()->DetailAsync(selected->Id, cancellation);
  const std::optional<DatasetDetail> detail = co_await reading;
  auto using_ = datasets_->Store()->UsedInAsync(selected->Id, std::move(cancellation));
  const base::wire::List<std::string> usedIn = co_await using_;
  // A selection that moved on while these were read keeps its own blade.
  const std::optional<DatasetSummary> now = Selected();
  if (!now || now->Id != selected->Id) co_return;
  ShowSelection(selected, detail, usedIn);
}

// Detail values win over the row's when a detail was read, even if they are zero: a detail with 0
// rows shows 0 though the row says 500. Freshness comes from the row in both cases, and the path
// is known only from the detail. Without a summary the other two arguments are ignored.
void DatasetsPage::ShowSelection(const std::optional<DatasetSummary>& summary,
                                 const std::optional<DatasetDetail>& detail,
                                 const base::wire::List<std::string>& usedIn) {
  if (!summary) {
    blade_ = BladeView::Empty("Select a dataset to see its facts.");
    blade_.ShowIn(*frame_);
    return;
  }
  const std::string& source = detail ? detail->Source : summary->Source;
  const std::string& format = detail ? detail->Format : summary->Format;
  // Unlike source and format, a detail that lacks a last write falls back to the row's value.
  const std::optional<base::DateTimeOffset>& written =
      detail && detail->LastWrite ? detail->LastWrite : summary->LastWrite;
  const std::vector<std::string>& pipelines = ItemsOf(usedIn);
  blade_ = BladeView{.Title = summary->Id,
                     .Badge = FreshnessName(summary->Freshness),
                     .Meta = format + " \u00B7 " + source,
                     .Facts = {{"Source", source},
                               {"Format", format},
                               {"Path", detail && !detail->Path.empty() ? detail->Path : ListTexts::None},
                               {"Rows", ListTexts::Compact(detail ? detail->Rows : summary->Rows)},
                               {"Last write", ListTexts::When(written)},
                               {"Freshness", FreshnessName(summary->Freshness)},
                               {"Used in", pipelines.empty() ? "nothing yet" : base::Join(", ", pipelines)}},
                     .Actions = {{.Name = "openSchema", .Label = "Open schema"}}};
  // An empty note counts as no drift here, so the notice needs both a detail and some text.
  if (detail && detail->DriftNote && !detail->DriftNote->empty()) {
    blade_.NoticeTitle = "Blocked";
    blade_.NoticeText = *detail->DriftNote;
    blade_.NoticeLevel = tirsane::InfoBarSeverity::Error;
  }
  blade_.ShowIn(*frame_);
}

void DatasetsPage::Layout() {
  // A collapse width above 0 replaces the page's own: with 600 set on a page 900 wide, the
  // breakpoint is chosen for 600. It is applied before the grid lays out, so the children are
  // placed for the new breakpoint.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
}

}  // namespace modules::datafactory
