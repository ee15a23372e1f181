/*
 * Shows the places as a record list and opens the catalogue from which new ones are picked.
 * PlaceRecords answers the frame's questions about cells, figures, sections and refusals, and asks
 * the page through a callback which terminals stand at a place. The page gets those rows from the
 * host's function at each question and keeps no copy, so counts follow the terminals list. Work
 * started by the dialog is passed on through the page's own Working event, and a commit there
 * leads to a new query of this list.
 */
#include "modules/haulvane/screens/places/PlacesPage.h"

#include <utility>

#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/places/PlaceFacts.h"
#include "modules/haulvane/contracts/places/PlaceTally.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/contracts/terminals/TerminalFacts.h"
#include "modules/haulvane/screens/places/PlaceCatalogueDialog.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

constexpr const char* kPlaceDash = "\u2014";

// Empty and whitespace-only texts give the dash; other texts are returned untrimmed.
std::string PlaceDashed(const base::wire::NullableText& text) {
  const std::string& value = base::wire::TextOf(text);
  return base::IsBlank(value) ? std::string(kPlaceDash) : value;
}

}  // namespace

PlacesPage::PlaceRecords::PlaceRecords(TerminalsAt terminalsAt)
    : RowRecords("ports.view.json", "row"), terminalsAt_(std::move(terminalsAt)) {}

// Without a callback a place counts as having no terminals, so its cell and summary are worded for
// 0.
PlacesPage::TerminalRows PlacesPage::PlaceRecords::At(const haulvane::Place& place) const {
  if (!terminalsAt_) return {};
  return terminalsAt_(base::wire::TextOf(place.Locode));
}

// The locode and name are given as stored, even when blank, while country, time zone and authority
// fall back to the dash.
std::optional<std::string> PlacesPage::PlaceRecords::CellOf(const haulvane::Place& place,
                                                            std::string_view key) const {
  if (key == "locode") return base::wire::TextOf(place.Locode);
  if (key == "name") return base::wire::TextOf(place.Name);
  if (key == "kind") return PlaceFacts::KindLabel(place.Kind);
  if (key == "country") return PlaceDashed(place.Country);
  if (key == "tz") return PlaceDashed(place.TimeZone);
  if (key == "authority") return PlaceDashed(place.Authority);
  if (key == "termCell") return PlaceFacts::TerminalCell(&place, static_cast<std::int32_t>(At(place).size()));
  // This list words it apart from the other lists; callers match the sentence.
  (void)key;
  throw base::ArgumentOutOfRangeException("key", "Not a column in ports.view.json.");
}

bool PlacesPage::PlaceRecords::MatchesRow(const haulvane::Place& place, std::string_view query) const {
  return PlaceFacts::Matches(&place, std::string(query));
}

// The tally covers just the rows passed in and is rebuilt for each key. An unknown key gives the
// dash here, whereas CellOf throws for one.
std::optional<std::string> PlacesPage::PlaceRecords::Derived(std::string_view key, const Rows& rows) const {
  auto places = std::make_shared<std::vector<std::optional<haulvane::Place>>>();
  places->reserve(rows.size());
  for (const Row& row : rows) places->emplace_back(Of(row));
  const PlaceTally tally = PlaceTally::Of(places);
  if (key == "inList") return ListPage::Count(tally.InList);
  if (key == "seaports") return ListPage::Count(tally.Seaports);
  if (key == "rail") return ListPage::Count(tally.Rail);
  if (key == "depots") return ListPage::Count(tally.Depots);
  return std::string(kPlaceDash);
}

std::string PlacesPage::PlaceRecords::SummaryOf(const haulvane::Place& place) const {
  return PlaceFacts::Summary(&place, static_cast<std::int32_t>(At(place).size()));
}

std::string PlacesPage::PlaceRecords::StatusOf(const haulvane::Place&) const {
  return "In your list";
}

// One line of three cells per terminal: name with kind, operator, and Firms or the dash. A section
// with another label gets an empty table.
std::vector<std::vector<std::string>> PlacesPage::PlaceRecords::SectionRows(
    const Row& row, const markup::MainViewSection& section) const {
  std::vector<std::vector<std::string>> table;
  if (section.Label != "Terminals") return table;
  for (const TerminalRow& at : At(Of(row))) {
    const Terminal terminal = at.Terminal.value_or(Terminal{});
    // The trading name wins over the name, and the dash stays when the operator is absent or has
    // neither. A row with only the name "Acme" set shows "Acme".
    std::string operatorName = kPlaceDash;
    if (at.Operator && at.Operator->TradingName)
      operatorName = *at.Operator->TradingName;
    else if (at.Operator && at.Operator->Name)
      operatorName = *at.Operator->Name;
    table.push_back({base::wire::TextOf(terminal.Name) + " \u00b7 " + TerminalFacts::KindLabel(terminal.Kind),
                     operatorName, PlaceDashed(terminal.Firms)});
  }
  return table;
}

// A null result means that this class has no objection. For "action-1" a place with terminals gets
// the pointer to the terminals page; one without gets the first rule written in the contract, or
// NoTerminal when the contract has none.
std::optional<std::string> PlacesPage::PlaceRecords::Refusal(const Row& row,
                                                             const markup::MainViewAction& action) const {
  if (action.Name == "delete") return std::string(NotDecided);
  if (action.Name != "action-1") return std::nullopt;
  if (!At(Of(row)).empty()) return std::string(TerminalElsewhere);
  if (!action.Refusals.empty()) return action.Refusals.front().Rule;
  return std::string(NoTerminal);
}

// The base is initialised before the members, so both null tests read the parameters before they
// are moved from. For the same reason the callback may only be stored while the base is built:
// terminalRows_ does not exist yet at that point.
PlacesPage::PlacesPage(std::shared_ptr<IPlaceQueries> queries, std::shared_ptr<IPlaceCommands> commands)
    : ListPageOf(HaulvaneList::Words("ports.view.json", "place", "places", std::string(NoneYet)),
                 std::make_shared<PlaceRecords>(
                     [this](const std::string& locode) { return TerminalsAtLocode(locode); }),
                 queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {
  // The handler captures this, so its subscription is kept in the page and ends with it.
  placeSubscriptions_.push_back(
      View()->Frame()->CommandInvoked.SubscribeScoped([this](const std::string& command) {
        if (command == CatalogueCommand) OpenCatalogue();
      }));
  EnableCatalogueCommand();
}

PlacesPage::~PlacesPage() = default;

// The host's function returns its rows by value, so moving the matches out of that temporary
// leaves the terminals list untouched. Rows without a terminal are passed over.
PlacesPage::TerminalRows PlacesPage::TerminalsAtLocode(const std::string& locode) const {
  TerminalRows at;
  if (!terminalRows_) return at;
  // The terminal's code is normalised, not the place's: a place's code is the reference as stored.
  for (TerminalRow& row : terminalRows_())
    if (row.Terminal && haulvane::Place::NormaliseLocode(row.Terminal->PortLocode) == locode)
      at.push_back(std::move(row));
  return at;
}

void PlacesPage::EnableCatalogueCommand() {
  const auto bar = View()->Frame()->HeaderCommands();
  if (!bar) return;
  for (const auto& item : bar->PrimaryItems())
    if (item && item->Key() == CatalogueCommand) {
      item->IsEnabled = queries_ != nullptr;
      break;
    }
}

// Handlers and dispatcher are set before the dialog is shown and loaded, so that nothing it raises
// during its first load is missed.
std::shared_ptr<PlaceCatalogueDialog> PlacesPage::OpenCatalogue() {
  CheckDrawThread();
  // The dialog cannot be built without its command port: nothing would take the picks.
  if (!queries_ || !commands_) return nullptr;
  auto dialog = std::make_shared<PlaceCatalogueDialog>(queries_, commands_);
  dialog->SetDispatcher(Ui());
  dialog->Working.Subscribe([this](base::Task<> task) {
    if (Working.HasSubscribers()) Working.Invoke(std::move(task));
  });
  // The committed records are not merged in; the list is queried again. The task is created inside
  // the test, so without a subscriber no query starts.
  dialog->Committed.Subscribe([this](const base::wire::RecordList<haulvane::Place>&) {
    if (Working.HasSubscribers()) Working.Invoke(RequeryAsync());
  });
  catalogue_ = dialog;
  if (auto* scene = Scene()) {
    PlaceCatalogueDialog* shown = dialog.get();
    scene->ShowDialog(dialog, [this, shown] {
      CheckDrawThread();
      // A second catalogue may have replaced this one before it closes, and the late close must
      // not drop the newer dialog. The raw pointer is only compared, never dereferenced.
      if (catalogue_.get() == shown) catalogue_.reset();
    });
  }
  // The first load also starts only when someone listens to Working; otherwise the dialog is
  // returned unloaded.
  if (Working.HasSubscribers()) Working.Invoke(dialog->LoadAsync());
  return dialog;
}

// Needs a query port; the constructor tells the base whether there is one.
base::Task<base::wire::RecordList<haulvane::Place>> PlacesPage::ListAsync(
    base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

base::Task<std::optional<std::string>> PlacesPage::DeleteOneAsync(const haulvane::Place&,
                                                                  base::CancellationToken) {
  // Never reached: every delete is refused before a question opens, and no place enters a bulk delete.
  return base::FromResult(std::optional<std::string>(NotDecided));
}

}  // namespace modules::haulvane
