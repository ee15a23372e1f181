/*
 * Feeds one grid from two pieces of state: the rows of the last search and the picks, a map keyed
 * by place GEOID that outlives them. A search asks the directory for places, marks each one
 * against the current service area listing, and then rebuilds the county list and the grid.
 * Filters and ticks work on those stored rows, and each rebuild restores the ticks from the picks.
 * Committing sends the picks as one list; the dialog closes and raises its event only when no
 * refusal text comes back. After an await, both coroutines switch back through the dispatcher
 * before they change members, because the binding methods check for the draw thread.
 */
#include "modules/haulvane/screens/area/CityCatalogueDialog.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/exceptions/PostalCodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCommands.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"
#include "modules/haulvane/screens/area/CitiesPage.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/blocks/Unreachable.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Pagination.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

// An unknown glyph name yields no glyph instead of an error, so a missing icon never stops the
// dialog from being built.
tirsane::IconGlyph CityCatalogueGlyph(const char* name) {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  if (!tirsane::IconGlyphNames::TryParse(name, glyph)) glyph = tirsane::IconGlyph::None;
  return glyph;
}

// Compares by GEOID alone and skips empty entries; a list that is absent holds nothing.
bool CityCatalogueHolds(const base::wire::RecordList<ServiceAreaCity>& cities, const std::string& geoid) {
  if (cities)
    for (const auto& city : *cities)
      if (city && base::wire::TextOf(city->PlaceGeoid) == geoid) return true;
  return false;
}

}  // namespace

// Only the queries port is required. Without commands or a directory the dialog still opens, and
// the reach says what it can do. Default selections are set before the handlers are subscribed,
// and the closing Bind fills the grid and foot for the state before any search.
CityCatalogueDialog::CityCatalogueDialog(std::shared_ptr<IServiceAreaQueries> service,
                                         std::shared_ptr<IServiceAreaCommands> commands,
                                         std::shared_ptr<IServiceAreaCities> cities,
                                         std::optional<ServiceAreaReach> reach)
    : segment_(std::make_shared<tirsane::SegmentedControl>()),
      county_(std::make_shared<tirsane::ComboBox>()) {
  if (!service) throw base::ArgumentNullException("service");
  service_ = std::move(service);
  commands_ = std::move(commands);
  cities_ = std::move(cities);
  if (reach) {
    // A given reach is taken as it is, even where it differs from the ports; the ports are
    // consulted only when none is given.
    reach_ = *reach;
  } else {
    reach_.CanStore = commands_ != nullptr;
    reach_.CanResolve = cities_ != nullptr;
  }
  SetTitle("Add a city");
  SetTitleGlyph(CityCatalogueGlyph("search"));
  SetWidth(720);

  cancel_ = std::make_shared<tirsane::Button>();
  cancel_->SetText("Cancel");
  cancel_->SetVariant(tirsane::ButtonVariant::Secondary);
  cancel_->Clicked.Subscribe([this] { Cancel(); });
  add_ = std::make_shared<tirsane::Button>();
  add_->SetText("Add");
  add_->SetVariant(tirsane::ButtonVariant::Primary);
  add_->SetGlyph(CityCatalogueGlyph("add"));
  add_->Clicked.Subscribe([this] {
    // Checked before the task is made, so a press during a commit does not hand an idle task to
    // the Working subscribers. CommitAsync checks again for callers that do not come through the
    // button.
    if (!committing_) StartIfTracked([&] { return CommitAsync(); });
  });

  body_ = std::make_shared<CatalogueBody>(
      std::vector<CatalogueBody::Filter>{{segment_, 330.0f}, {county_, 170.0f}},
      "Each city is stored as a City rule in your service area. Adding one copies nothing; the rule points "
      "at the "
      "reference place, and removing the rule takes the city out again.",
      cancel_, add_);
  body_->Heading()->SetText(
      "Census places reference \u2014 every incorporated city, town and village, and every census-designated "
      "place. Search the whole list; a city with no UN/LOCODE shows a blank code.");
  SetContent(body_);
  SyncChildren();

  segment_->SetFontSize(12);
  segment_->Items() = CitiesPage::Segments();
  segment_->SetSelectedIndex(0);
  county_->Items() = {AllCounties};
  county_->SetSelectedIndex(0);
  // The filters work on the last answer: no call to the install.
  segment_->SelectionChanged.Subscribe([this](int) {
    if (!binding_) Bind();
  });
  county_->SelectionChanged.Subscribe([this](int) {
    if (!binding_) Bind();
  });

  const auto& search = body_->Search();
  search->SetPlaceholder("City or LOCODE\u2026");
  search->SearchRequested.Subscribe([this](const std::string& text) {
    if (!binding_) StartIfTracked([&] { return SearchAsync(text); });
  });

  const auto& grid = body_->Grid();
  // The keys given here must be ones that Cell knows, because it throws for any other. The city
  // column takes the remaining width as a star column; the others are sized in pixels.
  grid->Columns().push_back(Column("locode", "LOCODE", 80, false, true, 0));
  grid->Columns().push_back(Column("city", "City", 1, true, false, 0));
  grid->Columns().push_back(Column("kind", "Kind", 120, false, false, 0));
  grid->Columns().push_back(Column("county", "County", 150, false, false, 0));
  grid->Columns().push_back(Column("tag", "", 70, false, false, 2));
  // Places already inside the area are shown ticked but are not the user's to tick. Excluded
  // places stay tickable.
  grid->SetCanTickItem([](const tirsane::Item& item) {
    const auto* row = item.As<CityCatalogueRow>();
    return row != nullptr && !row->Inside;
  });
  grid->TicksChanged.Subscribe([this] { OnTicks(); });
  // Activating a row flips its tick, and the pick itself is then recorded by OnTicks, as with a
  // click on the tick box.
  grid->RowActivated.Subscribe([this](const tirsane::Item& item) {
    if (binding_) return;
    body_->Grid()->SetTicked(item, !body_->Grid()->IsTicked(item));
  });
  // Bind puts every filtered row into the grid at once, so there are no pages to turn; SearchLimit
  // is what bounds the request.
  body_->Pager()->SetIsVisible(false);
  Bind();
}

CityCatalogueDialog::~CityCatalogueDialog() = default;

void CityCatalogueDialog::Start(base::Task<> task) {
  if (Working.HasSubscribers()) Working.Invoke(std::move(task));
}

std::shared_ptr<tirsane::DataGridColumn> CityCatalogueDialog::Column(std::string key, std::string header,
                                                                     float width, bool star, bool fixedWidth,
                                                                     int alignment) {
  tirsane::GridLength length;
  length.Value = width;
  length.Type = star ? tirsane::GridUnitType::Star : tirsane::GridUnitType::Pixel;
  // The cell reader keeps its own copy of the key, since it runs long after this call has
  // returned. An item that is not a catalogue row reads as blank.
  return CatalogueBody::Column(
      key, std::move(header), length,
      [key](const tirsane::Item& item) {
        const auto* row = item.As<CityCatalogueRow>();
        return row ? Cell(row, key) : std::string();
      },
      fixedWidth, alignment);
}

// A row without a city is read as a default city rather than refused, while a null row or an
// unknown column throws. In the tag column "inside" wins, so a row with both marks never reads
// "excluded".
std::string CityCatalogueDialog::Cell(const CityCatalogueRow* row, const std::string& column) {
  if (row == nullptr) throw base::ArgumentNullException("row");
  const ServiceAreaCity city = row->City.value_or(ServiceAreaCity{});
  if (column == "locode") return base::wire::TextOf(city.Locode);
  if (column == "city") return city.Label();
  if (column == "kind") return city.IsCdp ? "Unincorporated" : "City";
  if (column == "county") return base::wire::TextOf(city.County);
  if (column == "tag") return row->Inside ? "inside" : row->Excluded ? "excluded" : "";
  throw base::ArgumentOutOfRangeException("column", "Not a column of the city catalogue.");
}

// Any segment name not tested here, "All" included, lets every city through.
bool CityCatalogueDialog::InSegment(const ServiceAreaCity& city, const std::string& segment) {
  if (segment == "UN/LOCODE") return !base::wire::TextOf(city.Locode).empty();
  if (segment == "Incorporated") return !city.IsCdp;
  if (segment == "Unincorporated") return city.IsCdp;
  return true;
}

// Both filters must pass. An index outside the segment list, such as -1 for no selection, counts
// as "All", and "All counties" or no selection switches the county test off. The result is a copy,
// so the caller may move rows out of it without touching the stored answer.
std::vector<CityCatalogueRow> CityCatalogueDialog::Shown() const {
  const int index = segment_->SelectedIndex();
  const std::string segment = index >= 0 && static_cast<std::size_t>(index) < segment_->Items().size()
                                  ? segment_->Items()[static_cast<std::size_t>(index)]
                                  : std::string("All");
  std::optional<std::string> county = county_->SelectedItem();
  if (county == AllCounties) county.reset();
  std::vector<CityCatalogueRow> shown;
  for (const CityCatalogueRow& row : rows_) {
    const ServiceAreaCity city = row.City.value_or(ServiceAreaCity{});
    if (!InSegment(city, segment)) continue;
    if (county && base::wire::TextOf(city.County) != *county) continue;
    shown.push_back(row);
  }
  return shown;
}

// The text is taken by value because the coroutine goes on after the search box's event has
// returned. Blank text makes no calls and yields an empty answer, which clears the list.
base::Task<> CityCatalogueDialog::SearchAsync(std::string text, base::CancellationToken cancellation) {
  CheckDrawThread();
  // Each call takes a number and compares it after its awaits. If search 1 is still waiting when
  // search 2 starts, the counter stands at 2, so 1 differs and its answer is dropped. A blank
  // search counts too, so clearing the box also discards an answer still on its way.
  const std::uint32_t request = ++requests_;
  const std::string query = base::Trim(text);
  std::vector<CityCatalogueRow> rows;
  std::optional<std::string> note;
  if (!query.empty()) {
    try {
      base::wire::RecordList<ServiceAreaCity> found;
      if (cities_) {
        auto searching = cities_->SearchAsync(query, SearchLimit, cancellation);
        found = co_await std::move(searching);
      }
      // Read anew for each search, so the inside and excluded marks follow the area as it is now,
      // not as it was when the dialog opened.
      auto listing = service_->ListAsync(cancellation);
      const std::optional<ServiceAreaListing> area = co_await std::move(listing);
      if (found)
        for (const auto& city : *found) {
          if (!city) continue;
          const std::string& geoid = base::wire::TextOf(city->PlaceGeoid);
          CityCatalogueRow row;
          row.City = *city;
          if (area && area->Cities)
            for (const auto& member : *area->Cities)
              if (member && member->City && base::wire::TextOf(member->City->PlaceGeoid) == geoid) {
                row.Inside = true;
                break;
              }
          row.Excluded = area && CityCatalogueHolds(area->Excluded, geoid);
          rows.push_back(std::move(row));
        }
      // Set even when the calls succeed, so that an empty list is explained by the lacking
      // reference data.
      if (!reach_.CanResolve) note = NoCityData;
    } catch (const base::TimeoutException& timeout) {
      rows.clear();
      // Timeouts and unreachable services become a note in the foot. Any other exception leaves
      // the coroutine before the members are replaced, so the previous answer stays in place.
      note = timeout.what();
    } catch (const PostalCodeDirectoryUnavailableException& unavailable) {
      rows.clear();
      note = Unreachable::Sentence(unavailable);
    } catch (const application::RelayUnreachableException& unreachable) {
      rows.clear();
      note = Unreachable::Sentence(unreachable);
    }
    // Placed after the handlers because co_await is not allowed inside a catch block. A blank
    // search has awaited nothing and needs no switch.
    co_await tirsane::FrameSwitchAwaitable(ui_);
  }
  // Only the newest search is shown; an older answer arriving later is dropped.
  if (request != requests_) co_return;
  rows_ = std::move(rows);
  query_ = query;
  note_ = std::move(note);
  // The set sorts the names and drops repeats: rows in Lee, Bay and Lee give "All counties",
  // "Bay", "Lee". Cities with a blank county add no entry and show only under "All counties".
  std::set<std::string> counties;
  for (const CityCatalogueRow& row : rows_) {
    const std::string county = row.City ? base::wire::TextOf(row.City->County) : std::string();
    if (!county.empty()) counties.insert(county);
  }
  // Refilling the box can change its selection; the flag keeps that from running Bind on a
  // half-filled list. It is lowered on the exception path too, or the filters would stay dead.
  binding_ = true;
  try {
    county_->Items().clear();
    county_->Items().push_back(AllCounties);
    for (const std::string& county : counties) county_->Items().push_back(county);
    // Every search starts again from all counties, as the earlier choice may not occur in the new
    // answer. The segment choice is kept.
    county_->SetSelectedIndex(0);
  } catch (...) {
    binding_ = false;
    throw;
  }
  binding_ = false;
  Bind();
}

// Rebuilds the grid from the stored rows and the picks, and calls no port. The picks are the
// source of truth here; the grid's ticks are only derived from them.
void CityCatalogueDialog::Bind() {
  CheckDrawThread();
  const auto& grid = body_->Grid();
  // Clearing and setting ticks would otherwise reach OnTicks, which would read the emptied ticks
  // as the user's and erase picks.
  binding_ = true;
  try {
    // The tick rule refuses inside rows, yet those must appear ticked, so it is lifted while the
    // ticks are set and put back afterwards.
    auto guard = grid->CanTickItem();
    grid->SetCanTickItem({});
    grid->ClearTicks();
    grid->Items().clear();
    for (CityCatalogueRow& row : Shown()) grid->Items().push_back(tirsane::Item(std::move(row)));
    for (const tirsane::Item& item : grid->Items()) {
      const auto* row = item.As<CityCatalogueRow>();
      const std::string geoid = row->City ? base::wire::TextOf(row->City->PlaceGeoid) : std::string();
      if (row->Inside || picks_.count(geoid) > 0) grid->SetTicked(item, true);
    }
    grid->SetCanTickItem(std::move(guard));
    grid->SetEmptyMessage(query_.empty() ? std::string(SearchFirst)
                                         : "No census place starts with \u201c" + query_ + "\u201d.");
    grid->Refresh();
  } catch (...) {
    binding_ = false;
    throw;
  }
  binding_ = false;
  BindLines();
}

// A note replaces the counts. Otherwise inside is counted over the filtered rows, while the pick
// count covers all picks, also those not in the grid: 5 rows with 2 inside and 3 picks are passed
// as 5, 3 and 2.
void CityCatalogueDialog::BindLines() {
  CheckDrawThread();
  const auto& grid = *body_->Grid();
  std::int64_t inside = 0;
  for (const tirsane::Item& item : grid.Items())
    if (const auto* row = item.As<CityCatalogueRow>(); row && row->Inside) ++inside;
  body_->Foot()->SetText(note_ ? *note_
                               : CatalogueBody::FootText(static_cast<std::int64_t>(grid.Items().size()),
                                                         static_cast<std::int64_t>(picks_.size()), inside,
                                                         "your service area"));
  add_->SetText(CatalogueBody::AddLabel(static_cast<std::int64_t>(picks_.size()), "city", "cities"));
  add_->SetIsEnabled(!picks_.empty() && reach_.CanStore && commands_ != nullptr && !committing_);
}

// Reconciles the picks with the rows in the grid only. A city picked in an earlier search, or
// hidden by a filter now, has no row here and so stays picked: with one such pick, ticking one
// more row makes two.
void CityCatalogueDialog::OnTicks() {
  if (binding_) return;
  const auto& grid = body_->Grid();
  for (const tirsane::Item& item : grid->Items()) {
    const auto* row = item.As<CityCatalogueRow>();
    // Inside rows carry a tick without being picks; recording them would send cities the area
    // already has.
    if (row == nullptr || row->Inside || !row->City) continue;
    const std::string geoid = base::wire::TextOf(row->City->PlaceGeoid);
    if (grid->IsTicked(item))
      picks_[geoid] = *row->City;
    else
      picks_.erase(geoid);
  }
  BindLines();
}

// Three outcomes: an exception is rethrown to whoever holds the task, a text is a refusal shown in
// the foot, and no text means success. The picks are dropped only on success, so the user can try
// again after the other two.
base::Task<> CityCatalogueDialog::CommitAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (picks_.empty() || committing_) co_return;
  // One submission at a time: a second press while the first is on its way would add the rules twice.
  committing_ = true;
  BindLines();
  base::wire::NullableText answer;
  std::exception_ptr failure;
  if (commands_) {
    // The picks are copied before the await, so ticks changed while the command runs do not alter
    // what was sent. They go out in GEOID order, the order of the map.
    auto list = std::make_shared<std::vector<std::optional<ServiceAreaCity>>>();
    for (const auto& [geoid, city] : picks_) list->push_back(city);
    try {
      auto adding = commands_->AddCitiesAsync(list, cancellation);
      answer = co_await std::move(adding);
    } catch (...) {
      // Kept for later because the switch to the draw thread must come first, and a catch block
      // cannot await it.
      failure = std::current_exception();
    }
  } else {
    answer = std::string(NoServiceArea);
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  committing_ = false;
  if (failure) {
    // Redraws the button now that the commit flag is down, since BindLines had disabled it at the
    // start.
    BindLines();
    std::rethrow_exception(failure);
  }
  lastCommit_ = answer;
  if (answer) {
    // Written straight to the foot after the last BindLines, which would put the counts or the
    // search note there instead. The next rebinding or tick replaces it.
    body_->Foot()->SetText(*answer);
    add_->SetIsEnabled(reach_.CanStore && commands_ != nullptr);
    co_return;
  }
  picks_.clear();
  BindLines();
  if (auto* scene = Scene()) scene->CloseDialog(this);
  // Raised last, when the picks are cleared and the dialog has been told to close, so subscribers
  // see the finished state. Cancel does not raise it.
  Committed.Invoke();
}

// Drops the picks and closes without sending them. Outside a scene there is nothing to close, and
// only the picks are cleared.
void CityCatalogueDialog::Cancel() {
  CheckDrawThread();
  picks_.clear();
  if (auto* scene = Scene()) scene->CloseDialog(this);
}

}  // namespace modules::haulvane
