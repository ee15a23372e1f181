/*
 * Shows the cities of the service area as a filterable list with a detail blade, and lets a person
 * exclude or include a city. A load reads the listing and the area's reach, returns to the frame
 * thread and stores the rows as one shared snapshot; the segment filter then picks from that
 * snapshot without reading again. The nested records class turns a row into the texts the view
 * asks for by key. Writes and dialog work are handed out through the Working event, and a
 * successful write ends in a fresh load.
 */
#include "modules/haulvane/screens/area/CitiesPage.h"

#include <exception>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BladeComponentFactory.h"
#include "markup/frames/BulkDelete.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/exceptions/PostalCodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/ports/ICityCommands.h"
#include "modules/haulvane/contracts/ports/ICityQueries.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/area/CityCatalogueDialog.h"
#include "modules/haulvane/screens/blocks/Unreachable.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/maps/PostalCodePicker.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

constexpr const char* kCityDash = "\u2014";

std::string CityCount(std::int64_t value) {
  return base::Format(value, "N0");
}

}  // namespace

// These labels are also what InSegment compares against, so a renamed label must be changed there
// too; otherwise its segment falls through to showing all rows.
const std::vector<std::string>& CitiesPage::Segments() {
  static const std::vector<std::string> segments{"All", "UN/LOCODE", "Incorporated", "Unincorporated"};
  return segments;
}

// Unwraps a grid row as a city. A null row and a row of another type throw different exceptions,
// and the returned reference is valid only while the row's item is alive.
const CityView& CitiesPage::CityRecords::Of(const Row& row) {
  if (row.IsNull()) throw base::ArgumentNullException("row");
  const auto* city = row.As<CityView>();
  if (city == nullptr) throw base::InvalidOperationException("A row of cities.view.json is not a city.");
  return *city;
}

// Reasons \"A\" and \"B\" become \"A · B\"; a null or empty list becomes the dash.
std::string CitiesPage::CityRecords::Joined(const base::wire::List<base::wire::NullableText>& reasons) {
  std::vector<std::string> parts;
  if (reasons)
    for (const auto& reason : *reasons) parts.push_back(base::wire::TextOf(reason));
  return parts.empty() ? std::string(kCityDash) : base::Join(" \u00b7 ", parts);
}

std::string CitiesPage::CityRecords::Dash(const base::wire::NullableText& text) {
  const std::string& value = base::wire::TextOf(text);
  return base::IsBlank(value) ? std::string(kCityDash) : value;
}

// An excluded city keeps the reasons that would otherwise hold it, so one with reason \"A\" reads
// \"Excluded · was A\", and an included one just \"A\".
std::string CitiesPage::CityRecords::Reason(const CityView& row) {
  if (row.Excluded) return "Excluded \u00b7 was " + Joined(row.Reasons);
  return Joined(row.Reasons);
}

// Answers one column of the list, and also the blade pairs that carry a key. A row without a city
// falls back to a default one, so its texts are derived from empty fields instead of failing.
std::optional<std::string> CitiesPage::CityRecords::Cell(const Row& item, std::string_view key) const {
  const CityView& row = Of(item);
  const ServiceAreaCity city = row.City.value_or(ServiceAreaCity{});
  const std::int64_t codes = row.Codes ? static_cast<std::int64_t>(row.Codes->size()) : 0;
  if (key == "name") return base::wire::TextOf(city.Name);
  if (key == "st") return base::wire::TextOf(city.State);
  if (key == "kind") return std::string(city.IsCdp ? "Unincorporated" : "City");
  if (key == "lsad") return std::string(city.IsCdp ? "CDP" : kCityDash);
  if (key == "county") return Dash(city.County);
  if (key == "cbsa") return Dash(city.CbsaTitle);
  if (key == "geoid") return Dash(city.PlaceGeoid);
  if (key == "locode") return base::wire::TextOf(city.Locode);
  if (key == "codes") return CityCount(codes);
  // A city with 12 codes of which 3 are held reads \"3 of 12\"; without codes there is no ratio to
  // show, so words replace it.
  if (key == "heldBy") {
    if (codes == 0) return std::string("owns nothing");
    return CityCount(row.HeldCodes()) + " of " + CityCount(codes);
  }
  if (key == "reason") return Reason(row);
  if (key == "fn" || key == "population") return std::string(kCityDash);
  // A key the view document uses must have a branch above, or drawing that column throws here.
  throw base::ArgumentOutOfRangeException("key", "Not a key in cities.view.json.");
}

// Name and county match anywhere and regardless of case, but a postal code matches only from its
// start: \"770\" finds 77002 and not 17700. The query is trimmed first, and a blank one keeps the
// row.
bool CitiesPage::CityRecords::Matches(const Row& item, std::string_view query) const {
  const CityView& row = Of(item);
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const ServiceAreaCity city = row.City.value_or(ServiceAreaCity{});
  if (base::Contains(base::wire::TextOf(city.Name), text, base::StringComparison::OrdinalIgnoreCase) ||
      base::Contains(base::wire::TextOf(city.County), text, base::StringComparison::OrdinalIgnoreCase))
    return true;
  if (row.Codes)
    for (const auto& code : *row.Codes)
      if (code &&
          base::StartsWith(base::wire::TextOf(code->PostalCode), text, base::StringComparison::Ordinal))
        return true;
  return false;
}

// Figures for the view as a whole. Inside, Rules and Edition are stored by the page before it
// shows rows, while \"listed\" counts the rows passed in, so the two counts can differ under a
// segment.
std::optional<std::string> CitiesPage::CityRecords::Derived(std::string_view key, const Rows& rows) const {
  if (key == "count") return CityCount(Inside);
  if (key == "rules") return CityCount(Rules);
  if (key == "listed") return CityCount(static_cast<std::int64_t>(rows.size()));
  if (key == "edition") return Edition.empty() ? std::string(kCityDash) : Edition;
  return std::string(kCityDash);
}

std::optional<std::string> CitiesPage::CityRecords::Pair(const Row& item,
                                                         const markup::MainViewPair& pair) const {
  // A key takes precedence over the label, so keyed pairs read the same as the list's cells.
  if (pair.Key) return Cell(item, *pair.Key);
  const CityView& row = Of(item);
  if (pair.Label == "Reason") return row.Excluded ? std::string(kCityDash) : Joined(row.Reasons);
  if (pair.Label == "Excluded by") {
    if (row.Excluded) return std::string(kCityDash);
    return std::nullopt;
  }
  return pair.Literal;
}

std::optional<std::string> CitiesPage::CityRecords::Summary(const Row& item) const {
  const CityView& row = Of(item);
  const ServiceAreaCity city = row.City.value_or(ServiceAreaCity{});
  std::string county = base::wire::TextOf(city.County);
  // The suffix is added only when missing, so \"Harris\" and \"Harris County\" both read \"Harris
  // County\". The comparison is case-sensitive.
  if (!base::EndsWith(county, " County", base::StringComparison::Ordinal)) county += " County";
  const std::int64_t codes = row.Codes ? static_cast<std::int64_t>(row.Codes->size()) : 0;
  // An unincorporated city in Harris with one code and the reason \"A\" reads \"Census-designated
  // place in Harris County, 1 postal code. In through A.\"
  std::string summary =
      std::string(city.IsCdp ? "Census-designated place" : "Incorporated place") + " in " + county + ", " +
      (codes == 1 ? std::string("1 postal code") : CityCount(codes) + " postal codes") + ".";
  if (row.Excluded) return summary + " Excluded; " + Joined(row.Reasons) + " would bring it in.";
  return summary + " In through " + Joined(row.Reasons) + ".";
}

std::optional<std::string> CitiesPage::CityRecords::Status(const Row& item) const {
  return std::string(Of(item).Excluded ? "Excluded" : "In service area");
}

std::optional<std::string> CitiesPage::CityRecords::ActionLabel(const Row& item,
                                                                const markup::MainViewAction& action) const {
  // A city that is in only through its own rule has that rule to take away, so the exclude action
  // is worded as a removal.
  if (action.Name == "action-0" && Of(item).OnlyByItsOwnRule()) return std::string("Remove");
  return action.Label;
}

bool CitiesPage::CityRecords::CanBulk(const Row& row, std::string_view action) const {
  return markup::BulkDelete::Allows(*this, row, action);
}

// Gives the sentence explaining why an action does not apply to this row, or nothing when it does.
// The two state checks mirror the ones in OnAction and must change with them.
std::optional<std::string> CitiesPage::CityRecords::Refusal(const Row& item,
                                                            const markup::MainViewAction& action) const {
  const CityView& row = Of(item);
  if (action.Name == "action-0" && row.Excluded)
    return std::string("Already excluded. Include brings it back.");
  if (action.Name == "action-1" && !row.Excluded)
    return std::string("Inside the service area. Exclude takes it out.");
  if (action.Name == "delete") return action.Rule;
  return std::nullopt;
}

tirsane::StatusTone CitiesPage::CityRecords::Tone(const Row&, std::string_view) const {
  // The excluded reason reads in the neutral tone, which is also every other cell's.
  return tirsane::StatusTone::Neutral;
}

namespace {

ListPage::Words CityWords(bool listed) {
  // Until the first load answers the list says it is reading; a host without cities never reads.
  return HaulvaneList::Words("cities.view.json", "city", "cities",
                             std::string(listed ? CitiesPage::Reading : CitiesPage::NoServiceArea));
}

}  // namespace

// Creates the records here and delegates, so that the base list and this page hold the same
// object: what the page writes into it is what the view reads.
CitiesPage::CitiesPage(std::shared_ptr<ICityQueries> cities, std::shared_ptr<ICityCommands> commands,
                       std::shared_ptr<IServiceAreaQueries> area,
                       std::shared_ptr<IServiceAreaCommands> areaCommands,
                       std::shared_ptr<IServiceAreaCities> directory)
    : CitiesPage(std::make_shared<CityRecords>(), std::move(cities), std::move(commands), std::move(area),
                 std::move(areaCommands), std::move(directory)) {}

CitiesPage::CitiesPage(std::shared_ptr<CityRecords> records, std::shared_ptr<ICityQueries> cities,
                       std::shared_ptr<ICityCommands> commands, std::shared_ptr<IServiceAreaQueries> area,
                       std::shared_ptr<IServiceAreaCommands> areaCommands,
                       std::shared_ptr<IServiceAreaCities> directory)
    // The header's button leads to the service area page even in a host without cities.
    : ListPage(CityWords(cities != nullptr), records, true, commands != nullptr),
      cities_(std::move(cities)),
      commands_(std::move(commands)),
      area_(std::move(area)),
      areaCommands_(std::move(areaCommands)),
      directory_(std::move(directory)),
      records_(std::move(records)) {
  // The base is initialised before the members, so the null tests on the ports run before the
  // ports are moved from. From here on only the members may be used.
  const auto& view = View();
  auto components = std::make_shared<markup::BladeComponentFactory>();
  // The blade's postal code section is built by this page; the factory must be in place before the
  // blade is bound.
  components->Register("PostalCodeList",
                       [this](const tirsane::Item& row,
                              const markup::MainViewSection& section) -> std::shared_ptr<tirsane::UiElement> {
                         const auto* city = row.As<CityView>();
                         return city ? PostalCodes(*city, section) : nullptr;
                       });
  view->SetComponents(components);
  view->BindBlade();
  const auto& segments = view->Strip()->Segments();
  segments->Items() = Segments();
  // The first segment is selected before the handler is attached, so this initial choice does not
  // trigger filtering.
  segments->SetSelectedIndex(0);
  subscriptions_.push_back(segments->SelectionChanged.SubscribeScoped([this](int) { ShowFiltered(); }));
  subscriptions_.push_back(view->Frame()->CommandInvoked.SubscribeScoped([this](const std::string& command) {
    if (command == CatalogueCommand) OpenCatalogue();
  }));
  const std::vector<tirsane::Item> none;
  // An empty list rather than none, so the view has something to draw with its reading message
  // before a load answers.
  view->Show(&none);
}

CitiesPage::~CitiesPage() = default;

// Returns a copy, so the caller's city stays valid after a later load replaces the rows.
std::optional<CityView> CitiesPage::Selected() const {
  const tirsane::Item selected = View()->List()->SelectedItem();
  if (const auto* city = selected.As<CityView>()) return *city;
  return std::nullopt;
}

// A request without a row comes from the header's button and leads to the service area page; a
// request for a particular row does nothing, as cities have no editor here.
void CitiesPage::RequestEditor(const Row* row) {
  if (row == nullptr) NavigateRequested.Invoke("Service area");
}

base::Task<> CitiesPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!cities_) co_return;
  // The ticket is taken before the first await, so overlapping loads are ordered by when they
  // started, not by when they answer.
  const std::uint64_t ticket = Loads().Take();
  CityListing listing;
  std::optional<ServiceAreaReach> reach;
  bool failed = false;
  try {
    auto reading = cities_->ListAsync(cancellation);
    const std::optional<CityListing> read = co_await std::move(reading);
    listing = read.value_or(CityListing::Empty(std::nullopt));
    // The reach is read in the same try as the listing, so if either is unreachable the whole load
    // shows the empty listing with the sentence as its note. Other exceptions leave through the
    // task.
    if (area_) {
      auto reaching = area_->ReachAsync(cancellation);
      reach = co_await std::move(reaching);
    }
  } catch (const PostalCodeDirectoryUnavailableException& unavailable) {
    listing = CityListing::Empty(Unreachable::Sentence(unavailable));
    failed = true;
  } catch (const application::RelayUnreachableException& unreachable) {
    listing = CityListing::Empty(Unreachable::Sentence(unreachable));
    failed = true;
  }
  // The awaits above may resume on another thread; the page's state and controls are touched only
  // after this switch.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Only the load started last is shown: an older one finishing later would put stale rows back.
  if (!Loads().IsLatest(ticket)) co_return;
  // A failed load keeps the previous reach, so a passing outage does not by itself disable the
  // catalogue button.
  if (!failed && reach) reach_ = reach;
  note_ = listing.Note;
  records_->Edition = base::wire::TextOf(listing.Edition);
  records_->Rules = listing.Rules;
  View()->List()->SetEmptyMessage(note_.value_or(std::string()));
  // Null entries are dropped here, so the filter and the records work on real cities only.
  std::vector<CityView> rows;
  if (listing.Rows)
    for (const auto& row : *listing.Rows)
      if (row) rows.push_back(*row);
  Show(rows);
}

// Replaces the snapshot, then filters it, then brings the catalogue button in line with the latest
// reach, giving a disabled button the tooltip that says what it needs.
void CitiesPage::Show(const std::vector<CityView>& rows) {
  CheckDrawThread();
  rows_ = std::make_shared<const std::vector<CityView>>(rows);
  ShowFiltered();
  const auto bar = View()->Frame()->HeaderCommands();
  if (!bar) return;
  for (const auto& item : bar->PrimaryItems()) {
    if (!item || item->Key() != CatalogueCommand) continue;
    item->IsEnabled = CatalogueAllowed();
    item->Tooltip = item->IsEnabled ? std::string() : std::string(CatalogueNeeds);
    break;
  }
}

// Until a load has brought a reach the answer is no, even with the port present; after that both
// storing and resolving must be possible.
bool CitiesPage::CatalogueAllowed() const {
  return area_ && reach_ && reach_->CanStore && reach_->CanResolve;
}

void CitiesPage::ShowFiltered() {
  CheckDrawThread();
  // An index outside the segments, such as no selection, is treated as \"All\".
  const auto& segments = *View()->Strip()->Segments();
  const int index = segments.SelectedIndex();
  const std::string segment = index >= 0 && static_cast<std::size_t>(index) < segments.Items().size()
                                  ? segments.Items()[static_cast<std::size_t>(index)]
                                  : std::string("All");
  // Counted over the whole snapshot before filtering: with five cities of which two are excluded,
  // the count is 3 in whichever segment is chosen. It is stored before the view is shown, as the
  // view's figures read it.
  std::int32_t inside = 0;
  for (const CityView& row : *rows_) inside += row.Excluded ? 0 : 1;
  records_->Inside = inside;
  std::vector<tirsane::Item> shown;
  for (const CityView& row : *rows_)
    if (InSegment(&row, segment))
      shown.push_back(tirsane::Item::Of(std::shared_ptr<const CityView>(rows_, &row)));
  View()->Show(&shown);
}

// A city with a non-empty locode is in the UN/LOCODE segment whether or not it is incorporated, so
// segments overlap. Any other label, \"All\" included, keeps the row.
bool CitiesPage::InSegment(const CityView* row, const std::string& segment) {
  if (row == nullptr) throw base::ArgumentNullException("city");
  const ServiceAreaCity city = row->City.value_or(ServiceAreaCity{});
  if (segment == "UN/LOCODE") return !base::wire::TextOf(city.Locode).empty();
  if (segment == "Incorporated") return !city.IsCdp;
  if (segment == "Unincorporated") return city.IsCdp;
  return true;
}

void CitiesPage::OnAction(const std::string& action, const Row& selected) {
  const CityView& row = *selected.As<CityView>();
  // Without a Working listener nobody would follow the write, so it is not started; while one
  // write runs, further presses are ignored.
  if (!commands_ || !Working.HasSubscribers() || writing_) return;
  if (action == "action-0" && !row.Excluded)
    Working.Invoke(WriteAsync(commands_->ExcludeAsync(row)));
  else if (action == "action-1" && row.Excluded)
    Working.Invoke(WriteAsync(commands_->IncludeAsync(row)));
}

// Waits for a write and brings its outcome to the page. The port answers with a refusal text, or
// null when the change was made.
base::Task<> CitiesPage::WriteAsync(base::Task<base::wire::NullableText> write) {
  CheckDrawThread();
  writing_ = true;
  base::wire::NullableText refusal;
  std::exception_ptr failure;
  try {
    refusal = co_await std::move(write);
  } catch (...) {
    // The exception is kept instead of handled here because a coroutine cannot await inside a
    // catch block, and the switch to the frame thread must come first.
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Cleared before the rethrow, so a failed write does not leave the actions blocked.
  writing_ = false;
  if (failure) std::rethrow_exception(failure);
  lastWrite_ = refusal;
  // The refusal reads under the blade's actions, where the person pressed.
  View()->Frame()->ShowRuleNote(refusal);
  // A refused write changed nothing, so the list is not read again.
  if (refusal) co_return;
  auto reloading = RequeryAsync();
  co_await std::move(reloading);
}

// Builds the blade's picker from the row alone, with no query. Each non-null code goes in twice,
// as a known row with its city and holder and as a selected code, so both lists stay in step.
std::shared_ptr<tirsane::UiElement> CitiesPage::PostalCodes(const CityView& row,
                                                            const markup::MainViewSection& section) {
  CheckDrawThread();
  auto picker = std::make_shared<tirsane::maps::PostalCodePicker>();
  picker->SetIsReadOnly(section.ReadOnly);
  picker->SetShowSelectedList(false);
  const ServiceAreaCity city = row.City.value_or(ServiceAreaCity{});
  std::vector<std::string> codes;
  if (row.Codes)
    for (const auto& code : *row.Codes) {
      if (!code) continue;
      tirsane::maps::PostalCodeRow known;
      known.State = base::wire::TextOf(city.State);
      known.City = base::wire::TextOf(city.Name);
      known.Code = base::wire::TextOf(code->PostalCode);
      known.HeldBy = code->HeldBy;
      known.County = city.County;
      picker->Rows().push_back(std::move(known));
      codes.push_back(base::wire::TextOf(code->PostalCode));
    }
  // The codes are set last, when the rows that describe them are already in the picker.
  picker->SetCodes(codes);
  return picker;
}

// Returns null when the catalogue is not allowed. Otherwise the dialog is returned even if the
// page is in no scene, in which case it is created and wired but not shown.
std::shared_ptr<CityCatalogueDialog> CitiesPage::OpenCatalogue() {
  CheckDrawThread();
  if (!CatalogueAllowed()) return nullptr;
  auto dialog = std::make_shared<CityCatalogueDialog>(area_, areaCommands_, directory_, reach_);
  dialog->SetDispatcher(Ui());
  dialog->Working.Subscribe([this](base::Task<> task) {
    if (Working.HasSubscribers()) Working.Invoke(std::move(task));
  });
  // A commit changes what the area holds, so the list is loaded again, with the load handed out
  // like other work.
  dialog->Committed.Subscribe([this] {
    if (Working.HasSubscribers()) Working.Invoke(RequeryAsync());
  });
  catalogue_ = dialog;
  if (auto* scene = Scene()) {
    // The raw pointer serves only to compare identity: closing an older dialog must not release a
    // newer one that has since taken its place.
    CityCatalogueDialog* shown = dialog.get();
    scene->ShowDialog(dialog, [this, shown] {
      CheckDrawThread();
      if (catalogue_.get() == shown) catalogue_.reset();
    });
  }
  return dialog;
}

}  // namespace modules::haulvane
