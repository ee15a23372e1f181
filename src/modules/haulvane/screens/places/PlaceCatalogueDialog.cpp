/*
 * Lets the user tick places in a paged catalogue grid and sends the ticked ones in one commit.
 * Control events start coroutines through Working. Each coroutine awaits the services, switches
 * back to the draw thread, writes the fields and redraws through Bind or BindLines. LoadAsync
 * fills the countries and the home country first, because ShowPageAsync sends both with its
 * request. Three pieces of state keep overlapping work apart: binding_ mutes control events while
 * code fills the controls, requests_ numbers the page requests, and committing_ holds back a
 * second commit.
 */
#include "modules/haulvane/screens/places/PlaceCatalogueDialog.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/exceptions/CountryDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/exceptions/LocodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/places/LocodePage.h"
#include "modules/haulvane/contracts/places/LocodeQuery.h"
#include "modules/haulvane/contracts/places/PlaceCataloguePage.h"
#include "modules/haulvane/contracts/places/PlaceFacts.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/blocks/Unreachable.h"
#include "modules/haulvane/services/CataloguePicksCommit.h"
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

tirsane::IconGlyph PortCatalogueGlyph(const char* name) {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  // A name that does not parse gives no icon instead of an error; the reset covers a parse that
  // wrote to glyph before failing.
  if (!tirsane::IconGlyphNames::TryParse(name, glyph)) glyph = tirsane::IconGlyph::None;
  return glyph;
}

// The answer of one page request: what Bind shows when the request is still the newest.
struct PortCataloguePage {
  // The defaults are also the answer of a failed or empty read: no rows and zero totals, so Bind
  // then clears the grid.
  std::vector<CatalogueRow> Rows;
  std::int64_t Total = 0;
  std::int32_t InYourList = 0;
  // Set only when a directory or the relay could not be reached; BindLines then shows it in place
  // of the foot counts.
  std::optional<std::string> Unreachable;
};

}  // namespace

// Both services are checked before either is moved into its field. The two filter controls are
// made in the initialiser list because CatalogueBody takes them when it is built.
PlaceCatalogueDialog::PlaceCatalogueDialog(std::shared_ptr<IPlaceQueries> service,
                                           std::shared_ptr<IPlaceCommands> commands)
    : kind_(std::make_shared<tirsane::SegmentedControl>()), country_(std::make_shared<tirsane::ComboBox>()) {
  if (!commands) throw base::ArgumentNullException("commands", "writes go through IPlaceCommands");
  if (!service) throw base::ArgumentNullException("service");
  service_ = std::move(service);
  commands_ = std::move(commands);
  SetTitle("Add from the UN/LOCODE catalogue");
  SetTitleGlyph(PortCatalogueGlyph("search"));
  SetWidth(720);

  cancel_ = std::make_shared<tirsane::Button>();
  cancel_->SetText("Cancel");
  cancel_->SetVariant(tirsane::ButtonVariant::Secondary);
  cancel_->Clicked.Subscribe([this] { Cancel(); });
  add_ = std::make_shared<tirsane::Button>();
  add_->SetText("Add");
  add_->SetVariant(tirsane::ButtonVariant::Primary);
  add_->SetGlyph(PortCatalogueGlyph("add"));
  // The flag is tested before a task is made, so a press during a commit gives Working nothing to
  // track. CommitAsync tests it again for callers that do not come through the button.
  add_->Clicked.Subscribe([this] {
    if (!committing_) StartIfTracked([&] { return CommitAsync(); });
  });

  body_ = std::make_shared<CatalogueBody>(
      std::vector<CatalogueBody::Filter>{{kind_, 320.0f}, {country_, 170.0f}},
      "Adding a place copies nothing: the list is a set of references into the catalogue. Removing one later "
      "leaves the code, the country and the time zone where they were.",
      cancel_, add_);
  SetContent(body_);
  SyncChildren();

  kind_->SetFontSize(12);
  // The order matters: ShowPageAsync casts the selected index straight to LocodeKind, so a label
  // moved or inserted here changes which kind is requested.
  kind_->Items() = {"All", "Seaports", "Rail terminals", "Inland depots"};
  kind_->SetSelectedIndex(0);
  country_->Items() = {AllCountries};
  country_->SetSelectedIndex(0);
  // Subscribed after the initial selections above, so setting index 0 does not request a page
  // before LoadAsync has run.
  kind_->SelectionChanged.Subscribe([this](int) { Refilter(); });
  country_->SelectionChanged.Subscribe([this](int) { Refilter(); });

  const auto& search = body_->Search();
  search->SetPlaceholder("Search LOCODE or name\u2026");
  // The text arrives by reference, but SearchAsync takes it by value, so the coroutine keeps its
  // own copy after this event has returned.
  search->SearchRequested.Subscribe([this](const std::string& text) {
    if (!binding_) StartIfTracked([&] { return SearchAsync(text); });
  });

  const auto& grid = body_->Grid();
  // The keys must match those Cell knows, since an unknown one throws when the cell is read. Only
  // "place" is a star column; its 1 is a share of the free width, while the other widths are
  // pixels.
  grid->Columns().push_back(Column("locode", "LOCODE", 80, false, true, 0));
  grid->Columns().push_back(Column("place", "Place", 1, true, false, 0));
  grid->Columns().push_back(Column("kind", "Kind", 100, false, false, 0));
  grid->Columns().push_back(Column("country", "Country", 170, false, false, 0));
  grid->Columns().push_back(Column("inList", "In list", 80, false, false, 2));
  // Rows already in the list cannot be ticked or unticked by the user. Bind lifts this rule for a
  // moment to show them ticked.
  grid->SetCanTickItem([](const tirsane::Item& item) {
    const auto* row = item.As<CatalogueRow>();
    return row != nullptr && !row->InList;
  });
  grid->TicksChanged.Subscribe([this] { OnTicks(); });
  // Activating a row flips its tick, and the pick itself follows through TicksChanged and OnTicks.
  grid->RowActivated.Subscribe([this](const tirsane::Item& item) {
    if (binding_) return;
    body_->Grid()->SetTicked(item, !body_->Grid()->IsTicked(item));
  });
  body_->Pager()->SetPageSize(PageSize);
  body_->Pager()->PageChanged.Subscribe([this](std::int32_t page) {
    if (!binding_) StartIfTracked([&] { return ShowPageAsync(page); });
  });
  // Draws the empty state from the default fields; no request is sent until LoadAsync or a control
  // event.
  Bind();
}

PlaceCatalogueDialog::~PlaceCatalogueDialog() = default;

void PlaceCatalogueDialog::Start(base::Task<> task) {
  if (Working.HasSubscribers()) Working.Invoke(std::move(task));
}

std::shared_ptr<tirsane::DataGridColumn> PlaceCatalogueDialog::Column(std::string key, std::string header,
                                                                      float width, bool star, bool fixedWidth,
                                                                      int alignment) {
  tirsane::GridLength length;
  length.Value = width;
  length.Type = star ? tirsane::GridUnitType::Star : tirsane::GridUnitType::Pixel;
  // The key is passed as a copy, not moved, because the lambda in the same call copies it too and
  // the order in which arguments are evaluated is not fixed. The lambda also holds this, so the
  // column must not be read after the dialog is gone.
  return CatalogueBody::Column(
      key, std::move(header), length,
      [this, key](const tirsane::Item& item) {
        CheckDrawThread();
        const auto* row = item.As<CatalogueRow>();
        return row ? Cell(*row, key) : std::string();
      },
      fixedWidth, alignment);
}

std::string PlaceCatalogueDialog::Cell(const CatalogueRow& row, const std::string& column) const {
  // A row without an entry reads as a default entry, so its cells come from empty values instead
  // of a missing optional.
  const LocodeEntry entry = row.Entry.value_or(LocodeEntry{});
  if (column == "locode") return base::wire::TextOf(entry.Locode);
  if (column == "place") return base::wire::TextOf(entry.Name);
  if (column == "kind") return PlaceFacts::KindLabel(PlaceFacts::KindOf(entry.Functions));
  if (column == "country") return CountryName(base::wire::TextOf(entry.Country));
  if (column == "inList") return row.InList ? "IN LIST" : "";
  throw base::ArgumentOutOfRangeException("column", "Not a column of the catalogue.");
}

// A linear search in which the first country with the code wins.
std::string PlaceCatalogueDialog::CountryName(const std::string& code) const {
  for (const IsoCountry& country : countries_) {
    if (base::wire::TextOf(country.Code) != code) continue;
    std::string name = base::wire::TextOf(country.Name);
    constexpr std::string_view the = " (the)";
    // The size test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix. "Philippines (the)" has 17 characters, the suffix 6, so the first
    // 11 remain.
    if (name.size() >= the.size() && name.compare(name.size() - the.size(), the.size(), the) == 0)
      name.resize(name.size() - the.size());
    return name;
  }
  return code;
}

std::optional<std::string> PlaceCatalogueDialog::SelectedCountry() const {
  const int index = country_->SelectedIndex();
  // Item 0 is "All countries", so the box runs one ahead of countries_: index 3 reads
  // countries_[2]. No selection (-1) and an index past the loaded countries both mean no country
  // filter.
  if (index <= 0 || static_cast<std::size_t>(index - 1) >= countries_.size()) return std::nullopt;
  return base::wire::TextOf(countries_[static_cast<std::size_t>(index - 1)].Code);
}

// Changing a filter goes back to page 1, since the current page number belongs to the old result.
// The search text in query_ is kept.
void PlaceCatalogueDialog::Refilter() {
  CheckDrawThread();
  if (!binding_) StartIfTracked([&] { return ShowPageAsync(1); });
}

// The home country is read in a try of its own, so failing to get it does not cost the countries
// or the list size. Only the listed unreachable exceptions are absorbed; others leave the
// coroutine before a field is changed.
base::Task<> PlaceCatalogueDialog::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  std::optional<std::string> home;
  try {
    auto reading = service_->HomeCountryAsync(cancellation);
    const base::wire::NullableText answer = co_await std::move(reading);
    home = answer;
  } catch (const LocodeDirectoryUnavailableException&) {
  } catch (const application::RelayUnreachableException&) {
  }
  std::vector<IsoCountry> countries;
  std::int64_t size = 0;
  try {
    auto reading = service_->CountryChoicesAsync(cancellation);
    const base::wire::RecordList<IsoCountry> choices = co_await std::move(reading);
    if (choices)
      for (const auto& country : *choices)
        if (country) countries.push_back(*country);
    // Asked with an empty query only for Total, which the heading shows. If this fails, the
    // countries already read are kept and size stays 0; if the countries failed, it is not asked
    // at all.
    auto sizing = service_->ListReferenceAsync(LocodeQuery{}, 0, 0, cancellation);
    const std::optional<LocodePage> whole = co_await std::move(sizing);
    if (whole) size = whole->Total;
  } catch (const CountryDirectoryUnavailableException&) {
  } catch (const LocodeDirectoryUnavailableException&) {
  } catch (const application::RelayUnreachableException&) {
  }
  // An await may resume on another thread, so results stay in locals until this switch; the fields
  // and controls below belong to the draw thread.
  co_await tirsane::FrameSwitchAwaitable(ui_);
  homeCountry_ = std::move(home);
  countries_ = std::move(countries);
  referenceSize_ = size;
  // Clearing and refilling the box can raise SelectionChanged; with the flag up, Refilter ignores
  // it, and the single page request is the one made below.
  binding_ = true;
  try {
    country_->Items().clear();
    country_->Items().push_back(AllCountries);
    for (const IsoCountry& country : countries_) country_->Items().push_back(country.ComposedLabel());
    country_->SetSelectedIndex(0);
  } catch (...) {
    // Lowered on failure as well, otherwise the filters, search, pager and ticks would stay dead.
    binding_ = false;
    throw;
  }
  binding_ = false;
  auto showing = ShowPageAsync(1, cancellation);
  co_await std::move(showing);
}

base::Task<> PlaceCatalogueDialog::SearchAsync(std::string text, base::CancellationToken cancellation) {
  CheckDrawThread();
  // Stored, not just passed on, so later page turns and filter changes search for the same text.
  query_ = base::Trim(text);
  auto showing = ShowPageAsync(1, cancellation);
  co_await std::move(showing);
}

base::Task<> PlaceCatalogueDialog::ShowPageAsync(std::int32_t page, base::CancellationToken cancellation) {
  CheckDrawThread();
  // Numbers are taken on the draw thread before the first await, so they follow the order in which
  // pages were asked for.
  const std::uint32_t request = ++requests_;
  if (page < 2) page = 1;
  // A selection of -1 is raised to 0, the "All" segment.
  const LocodeKind kind = static_cast<LocodeKind>(std::max(0, kind_->SelectedIndex()));
  const std::optional<std::string> country = SelectedCountry();
  PortCataloguePage answer;
  try {
    // The fourth argument is the offset of the first row: page 1 starts at 0, page 3 at (3 - 1) *
    // 50 = 100.
    auto reading = service_->CatalogueAsync(query_, country, kind, (page - 1) * PageSize, PageSize,
                                            homeCountry_, cancellation);
    const std::optional<PlaceCataloguePage> read = co_await std::move(reading);
    if (read) {
      if (read->Rows)
        for (const auto& row : *read->Rows)
          if (row) answer.Rows.push_back(*row);
      answer.Total = read->Total;
      answer.InYourList = read->InYourList;
    }
  } catch (const LocodeDirectoryUnavailableException& unavailable) {
    answer.Unreachable = Unreachable::Sentence(unavailable);
  } catch (const application::RelayUnreachableException& unreachable) {
    answer.Unreachable = Unreachable::Sentence(unreachable);
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // If request 4 answers after request 5 has started, requests_ is 5 and answer 4 ends here, its
  // failure sentence included. The test must follow the switch, because requests_ is changed on
  // the draw thread.
  if (request != requests_) co_return;
  rows_ = std::move(answer.Rows);
  total_ = answer.Total;
  inYourList_ = answer.InYourList;
  page_ = page;
  unreachable_ = std::move(answer.Unreachable);
  Bind();
}

// Rebuilds the grid and pager from the fields, and the ticks from picks_, which outlives the page.
// It sends nothing.
void PlaceCatalogueDialog::Bind() {
  CheckDrawThread();
  const auto& grid = body_->Grid();
  // While this is up, OnTicks returns at once. Otherwise the ClearTicks below could be read as the
  // user unticking rows, and their picks would be toggled off.
  binding_ = true;
  try {
    auto guard = grid->CanTickItem();
    // The tick rule refuses rows already in the list, yet those must show as ticked, so it is
    // taken off here and put back once the ticks are set.
    grid->SetCanTickItem({});
    grid->ClearTicks();
    grid->Items().clear();
    for (const CatalogueRow& row : rows_) grid->Items().push_back(tirsane::Item(row));
    for (const tirsane::Item& item : grid->Items()) {
      const auto* row = item.As<CatalogueRow>();
      const bool picked = row->Entry && picks_.IsPicked(row->Entry->Locode);
      if (row->InList || picked) grid->SetTicked(item, true);
    }
    grid->SetCanTickItem(std::move(guard));
    grid->SetEmptyMessage(std::string(NothingMatches));
    grid->Refresh();
    // The pager counts in 32 bits while the total has 64, so a larger total is capped at the
    // 32-bit maximum instead of wrapping to a negative one.
    body_->Pager()->SetTotalItems(
        static_cast<std::int32_t>(std::min<std::int64_t>(total_, std::numeric_limits<std::int32_t>::max())));
    body_->Pager()->SetCurrentPage(page_);
  } catch (...) {
    binding_ = false;
    throw;
  }
  binding_ = false;
  BindLines();
}

// Redraws only the texts and the Add button, so a tick or a commit can refresh them without
// rebuilding the grid.
void PlaceCatalogueDialog::BindLines() {
  CheckDrawThread();
  std::string lead = "Reference data, held in the background \u2014 ";
  // Size 0 means the list was not measured, and the sentence then names the list without a count.
  lead += referenceSize_ <= 0 ? std::string("the UN/LOCODE list")
                              : base::Format(referenceSize_, "N0") + " places on the UN/LOCODE list";
  lead +=
      ", ordered by country, then place. Search narrows the same list. Add the ones you move boxes through; "
      "the "
      "rest stay out of your list.";
  body_->Heading()->SetText(lead);
  body_->Foot()->SetText(unreachable_ ? *unreachable_
                                      : CatalogueBody::FootText(static_cast<std::int64_t>(rows_.size()),
                                                                static_cast<std::int64_t>(picks_.Count()),
                                                                inYourList_, "your list"));
  add_->SetText(CatalogueBody::AddLabel(static_cast<std::int64_t>(picks_.Count()), "place", "places"));
  // Add needs at least one pick and no commit under way, so this must run again after either
  // changes.
  add_->SetIsEnabled(picks_.Count() > 0 && !committing_);
}

void PlaceCatalogueDialog::OnTicks() {
  if (binding_) return;
  const auto& grid = body_->Grid();
  for (const tirsane::Item& item : grid->Items()) {
    const auto* row = item.As<CatalogueRow>();
    if (row == nullptr || row->InList || !row->Entry) continue;
    // Only rows whose tick and pick disagree are toggled, which makes a repeated event harmless.
    // Picks from other pages are not in the grid and are left alone.
    if (grid->IsTicked(item) != picks_.IsPicked(row->Entry->Locode)) picks_.Toggle(&*row->Entry);
  }
  BindLines();
}

base::Task<> PlaceCatalogueDialog::CommitAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // One submission at a time: a second press while the first is on its way would add the places twice.
  if (committing_) co_return;
  committing_ = true;
  BindLines();
  base::wire::RecordList<haulvane::Place> added;
  // The exception is carried out of the handler because C++ does not allow co_await inside a catch
  // block, and the state below must be reset on the draw thread first.
  std::exception_ptr failure;
  try {
    auto committing = CataloguePicksCommit::CommitAsync(&picks_, commands_.get(), cancellation);
    added = co_await std::move(committing);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // Lowered before BindLines, which reads it to decide whether Add is enabled again.
  committing_ = false;
  BindLines();
  // After a failure the dialog stays open and Committed is not raised; the caller of the task gets
  // the exception.
  if (failure) std::rethrow_exception(failure);
  if (auto* scene = Scene()) scene->CloseDialog(this);
  Committed.Invoke(added);
}

// Drops the picks before closing and sends nothing; Committed is not raised.
void PlaceCatalogueDialog::Cancel() {
  CheckDrawThread();
  picks_.Clear();
  if (auto* scene = Scene()) scene->CloseDialog(this);
}

}  // namespace modules::haulvane
