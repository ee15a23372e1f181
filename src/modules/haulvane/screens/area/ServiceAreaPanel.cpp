/*
 * Shows the stored ports and rules, drafts a new rule from the controls of the chosen kind, and
 * sends changes to the command port. A control change leads to PreviewAsync, which builds a Draft,
 * asks the area port about it and enables "Add rule" by the answer. Adding, removing and acting on
 * the map's selected city meet in WriteAsync, which holds writing_ while a write is under way and
 * raises Changed on success. The owner then reloads and calls Show, which replaces the listing,
 * the grids and the anchors. Code that refills a picker or the results sets syncing_ so its own
 * changes are not taken for the person's, and counters drop search and preview answers that have
 * been overtaken.
 */
#include "modules/haulvane/screens/area/ServiceAreaPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <utility>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRules.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCommands.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/places/PlaceCatalogueDialog.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

std::shared_ptr<tirsane::TextBlock> AreaPanelText(const std::string& text, float size, bool bold = false) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(text);
  block->SetFontSize(size);
  block->SetBold(bold);
  return block;
}

std::shared_ptr<tirsane::Button> AreaPanelButton(const std::string& text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(text);
  button->SetVariant(variant);
  button->SetFontSize(12);
  return button;
}

std::shared_ptr<tirsane::ComboBox> AreaPanelPicker(const std::string& placeholder) {
  auto picker = std::make_shared<tirsane::ComboBox>();
  picker->SetFontSize(12);
  picker->SetPlaceholder(placeholder);
  return picker;
}

// Shared by the ports, rules and results grids; the results pass a header height of 0 and no empty
// message, so they look like a plain pick list.
std::shared_ptr<tirsane::DataGrid> AreaPanelGrid(float headerHeight, std::optional<std::string> empty) {
  auto grid = std::make_shared<tirsane::DataGrid>();
  grid->SetRowHeight(26);
  grid->SetFontSize(12);
  grid->SetHeaderHeight(headerHeight);
  grid->SetCanFilter(false);
  grid->SetShowColumnChooser(false);
  grid->SetEmptyMessage(std::move(empty));
  return grid;
}

tirsane::GridLength AreaPanelWidth(float pixels) {
  tirsane::GridLength length;
  length.Value = pixels;
  return length;
}

// The right edge never falls left of the left one: in a panel too narrow for its row, a left of
// 130 and a right of 100 give a width of zero instead of a negative one.
void AreaPanelPlace(tirsane::UiElement& element, float left, float top, float right, float bottom) {
  tirsane::UiElement::Place(element, tirsane::gfx::Rect::FromLTRB(left, top, std::max(left, right), bottom));
}

// The results grid holds markets or cities depending on the kind searched, so its single column
// handles both. A census-designated place in a known county reads as label, "CDP" and county,
// parted by middle dots; the county tells places of the same name apart.
std::string AreaPanelPick(const tirsane::Item& item) {
  if (const auto* market = item.As<ServiceAreaMarket>()) return base::wire::TextOf(market->Title);
  if (const auto* city = item.As<ServiceAreaCity>()) {
    std::string text = city->Label();
    if (city->IsCdp) text += " \u00b7 CDP";
    const std::string& county = base::wire::TextOf(city->County);
    if (!county.empty()) text += " \u00b7 " + county;
    return text;
  }
  return item.ToString().value_or(std::string());
}

// Null entries are skipped, and a missing list holds nothing.
bool AreaPanelHolds(const base::wire::RecordList<ServiceAreaCity>& cities, const std::string& geoid) {
  if (cities)
    for (const auto& city : *cities)
      if (city && base::wire::TextOf(city->PlaceGeoid) == geoid) return true;
  return false;
}

}  // namespace

// Any port may be null; the methods that need one test for it. Controls are built first, then
// columns, then event handlers, so that filling the controls here starts no work.
ServiceAreaPanel::ServiceAreaPanel(std::shared_ptr<IServiceAreaQueries> area,
                                   std::shared_ptr<IPlaceQueries> places,
                                   std::shared_ptr<IServiceAreaCommands> commands,
                                   std::shared_ptr<IServiceAreaCities> cities,
                                   std::shared_ptr<IPlaceCommands> placeCommands)
    : area_(std::move(area)),
      places_(std::move(places)),
      commands_(std::move(commands)),
      cities_(std::move(cities)),
      placeCommands_(std::move(placeCommands)) {
  title_ = AreaPanelText("Service area", 15, true);
  footer_ = AreaPanelText("", 11.5f);
  portsHeading_ = AreaPanelText("Ports", 12, true);
  rulesHeading_ = AreaPanelText("Cities \u00b7 rules", 12, true);
  catalogueButton_ = AreaPanelButton("Add from catalogue", tirsane::ButtonVariant::Secondary);
  remove_ = AreaPanelButton("Remove", tirsane::ButtonVariant::Secondary);
  remove_->SetIsEnabled(false);
  kind_ = AreaPanelPicker("");
  search_ = std::make_shared<tirsane::SearchBox>();
  search_->SetFontSize(12);
  search_->SetPlaceholder("Search markets\u2026");
  state_ = AreaPanelPicker("State");
  county_ = AreaPanelPicker("County");
  anchor_ = AreaPanelPicker("Around");
  miles_ = std::make_shared<tirsane::NumericUpDown>();
  miles_->SetMinimum(1);
  miles_->SetMaximum(500);
  miles_->SetValue(60);
  miles_->SetStep(5);
  preview_ = AreaPanelText("", 11.5f);
  note_ = AreaPanelText("", 11.5f);
  addRule_ = AreaPanelButton("Add rule", tirsane::ButtonVariant::Primary);
  addRule_->SetIsEnabled(false);
  ports_ = AreaPanelGrid(26, std::string("No ports yet. Add a port from the catalogue."));
  rules_ = AreaPanelGrid(26, std::string("No rule yet. Add a market to start."));
  results_ = AreaPanelGrid(0, std::nullopt);

  // Until a reach is handed in, what can be stored or resolved is judged by which ports were
  // given.
  reach_.CanStore = commands_ != nullptr;
  reach_.CanResolve = cities_ != nullptr;

  // An item of another type gives null, and the cells below then show an empty text.
  const auto place = [](const tirsane::Item& item) -> const haulvane::Place* {
    return item.As<haulvane::Place>();
  };
  ports_->Columns().push_back(CatalogueBody::Column(
      "locode", "LOCODE", AreaPanelWidth(70),
      [place](const tirsane::Item& item) {
        return place(item) ? base::wire::TextOf(place(item)->Locode) : "";
      },
      true, 0));
  ports_->Columns().push_back(CatalogueBody::Column(
      "name", "Port", tirsane::GridLength::Star(1),
      [place](const tirsane::Item& item) { return place(item) ? base::wire::TextOf(place(item)->Name) : ""; },
      false, 0));
  const auto rule = [](const tirsane::Item& item) { return item.As<RuleRow>(); };
  rules_->Columns().push_back(CatalogueBody::Column(
      "kind", "Kind", AreaPanelWidth(62),
      [rule](const tirsane::Item& item) {
        const RuleRow* row = rule(item);
        return row && row->Rule ? base::EnumToString(row->Rule->Kind) : std::string();
      },
      false, 0));
  rules_->Columns().push_back(CatalogueBody::Column(
      "what", "What", tirsane::GridLength::Star(1),
      [rule](const tirsane::Item& item) {
        const RuleRow* row = rule(item);
        return row && row->Rule ? row->Rule->What() : std::string();
      },
      false, 0));
  rules_->Columns().push_back(CatalogueBody::Column(
      "cities", "Cities", AreaPanelWidth(48),
      [rule](const tirsane::Item& item) { return rule(item) ? rule(item)->CitiesCell() : std::string(); },
      false, 2));
  rules_->Columns().push_back(CatalogueBody::Column(
      "added", "Added", AreaPanelWidth(84),
      [rule](const tirsane::Item& item) { return rule(item) ? rule(item)->AddedCell() : std::string(); },
      false, 0));
  results_->Columns().push_back(
      CatalogueBody::Column("pick", "", tirsane::GridLength::Star(1), AreaPanelPick, false, 0));

  // These texts are compared word for word in OnKindChanged, SearchAsync and Draft, so a renamed
  // entry has to be renamed there too. The first is selected before the handler is attached; the
  // constructor's last call does the setup instead.
  kind_->Items() = {"Market", "County", "Radius", "City"};
  kind_->SetSelectedIndex(0);

  kind_->SelectionChanged.Subscribe([this](int) {
    if (!syncing_) OnKindChanged();
  });
  search_->SearchRequested.Subscribe(
      [this](const std::string& text) { StartIfTracked([&] { return SearchAsync(text); }); });
  state_->SelectionChanged.Subscribe([this](int) {
    if (!syncing_) StartIfTracked([&] { return StateChangedAsync(); });
  });
  // County, anchor, miles and picked result all change the draft in the same way, so they share
  // one handler, which stays quiet while code is refilling the controls.
  const auto previewing = [this] {
    if (!syncing_) StartIfTracked([&] { return PreviewAsync(); });
  };
  county_->SelectionChanged.Subscribe([previewing](int) { previewing(); });
  anchor_->SelectionChanged.Subscribe([previewing](int) { previewing(); });
  miles_->ValueChanged.Subscribe([previewing](float) { previewing(); });
  results_->SelectionChanged.Subscribe([previewing](const tirsane::Item&) { previewing(); });
  rules_->SelectionChanged.Subscribe([this](const tirsane::Item& item) {
    // A rule can be removed only while a row is selected and the reach allows storing.
    remove_->SetIsEnabled(item.As<RuleRow>() != nullptr && reach_.CanStore);
  });
  catalogueButton_->Clicked.Subscribe([this] { OpenCatalogue(); });
  // A second click during a write is ignored here, and CommitAsync tests the same flag again for
  // callers that do not come through the button.
  addRule_->Clicked.Subscribe([this] {
    if (!writing_) StartIfTracked([&] { return CommitAsync(); });
  });
  remove_->Clicked.Subscribe([this] {
    if (!writing_) StartIfTracked([&] { return RemoveAsync(); });
  });

  // The controls of all four kinds are added once; changing the kind only shows or hides them.
  for (const std::shared_ptr<tirsane::UiElement>& child : std::vector<std::shared_ptr<tirsane::UiElement>>{
           title_, footer_, portsHeading_, ports_, catalogueButton_, rulesHeading_, rules_, remove_, kind_,
           search_, state_, county_, anchor_, miles_, results_, preview_, addRule_, note_})
    AddChild(child);
  OnKindChanged();
}

ServiceAreaPanel::~ServiceAreaPanel() = default;

void ServiceAreaPanel::Start(base::Task<> task) {
  if (Working.HasSubscribers()) Working.Invoke(std::move(task));
}

std::string ServiceAreaPanel::Kind() const {
  return kind_->SelectedItem().value_or(std::string());
}

// Switches the visible controls to the chosen kind and empties what belonged to the old one.
void ServiceAreaPanel::OnKindChanged() {
  const std::string kind = Kind();
  // Markets and cities share the search box and the results grid; a county or radius draft uses
  // pickers in the same row instead.
  const bool searches = kind == "Market" || kind == "City";
  search_->SetIsVisible(searches);
  results_->SetIsVisible(searches);
  state_->SetIsVisible(kind == "County");
  county_->SetIsVisible(kind == "County");
  anchor_->SetIsVisible(kind == "Radius");
  miles_->SetIsVisible(kind == "Radius");
  search_->SetPlaceholder(kind == "Market" ? "Search markets\u2026" : "Search cities\u2026");
  // Emptying the grid may change its selection, and the flag keeps that from starting a preview of
  // its own; one is asked for below.
  syncing_ = true;
  results_->Items().clear();
  results_->Refresh();
  syncing_ = false;
  preview_->SetText("");
  // Nothing can be added until a preview of the new kind's draft has answered.
  addRule_->SetIsEnabled(false);
  // Without a subscriber (at construction) only the controls are set up.
  if (kind == "County") StartIfTracked([&] { return LoadStatesAsync(); });
  StartIfTracked([&] { return PreviewAsync(); });
}

// Fills the results for the kind chosen when the search began, then previews whatever is now
// selected.
base::Task<> ServiceAreaPanel::SearchAsync(std::string text, base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!cities_) co_return;
  // Each search takes the next number. If search 4 answers after search 5 was asked, 4 no longer
  // equals the counter and its answer is dropped.
  const std::uint64_t ticket = ++searches_;
  // Read once before waiting, so the answer is handled as the type that was asked for even if the
  // picker changes meanwhile.
  const std::string kind = Kind();
  std::vector<tirsane::Item> items;
  std::vector<ServiceAreaMarket> markets;
  std::vector<ServiceAreaCity> cities;
  if (kind == "Market") {
    auto reading = cities_->MarketsAsync(text, 20, cancellation);
    const base::wire::RecordList<ServiceAreaMarket> found = co_await std::move(reading);
    if (found)
      for (const auto& market : *found)
        if (market) markets.push_back(*market);
  } else if (kind == "City") {
    auto reading = cities_->SearchAsync(text, 20, cancellation);
    const base::wire::RecordList<ServiceAreaCity> found = co_await std::move(reading);
    if (found)
      for (const auto& city : *found)
        if (city) cities.push_back(*city);
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // A later search has been asked: its answer is the one to show.
  if (ticket != searches_) co_return;
  if (kind == "Market") marketResults_ = markets;
  if (kind == "City") cityResults_ = cities;
  // At most one of the two lists has entries, since a search reads either markets or cities.
  for (const auto& market : markets) items.emplace_back(market);
  for (const auto& city : cities) items.emplace_back(city);
  syncing_ = true;
  results_->Items() = std::move(items);
  results_->Refresh();
  syncing_ = false;
  // The refill ran with syncing_ set, so no selection event asked for this preview.
  auto previewing = PreviewAsync(cancellation);
  co_await std::move(previewing);
}

// The states are read once and kept. An empty answer leaves the list empty, so choosing "County"
// again asks again.
base::Task<> ServiceAreaPanel::LoadStatesAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!cities_ || !states_.empty()) co_return;
  auto reading = cities_->StatesAsync(cancellation);
  const base::wire::List<base::wire::NullableText> states = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // Two loads can both pass the check above while the list is still empty; clearing here keeps the
  // second from adding every state twice.
  states_.clear();
  if (states)
    for (const auto& state : *states) states_.push_back(base::wire::TextOf(state));
  syncing_ = true;
  state_->Items() = states_;
  // No state is selected at first, so counties are read only after the person picks one.
  state_->SetSelectedIndex(-1);
  syncing_ = false;
}

base::Task<> ServiceAreaPanel::StateChangedAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const int index = state_->SelectedIndex();
  // The picker's items are a copy of states_, so its index is valid there; -1 means no state is
  // picked.
  if (!cities_ || index < 0 || static_cast<std::size_t>(index) >= states_.size()) co_return;
  auto reading = cities_->CountiesAsync(states_[static_cast<std::size_t>(index)], cancellation);
  const base::wire::RecordList<ServiceAreaCounty> counties = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(ui_);
  counties_.clear();
  std::vector<std::string> names;
  if (counties)
    for (const auto& county : *counties)
      if (county) {
        // Both lists grow together and skip the same null entries, so the picker's index finds the
        // right county in Draft.
        counties_.push_back(*county);
        names.push_back(base::wire::TextOf(county->Name));
      }
  syncing_ = true;
  county_->Items() = std::move(names);
  // The former county belongs to another state, so nothing stays selected and the preview below
  // sees a draft without a county.
  county_->SetSelectedIndex(-1);
  syncing_ = false;
  auto previewing = PreviewAsync(cancellation);
  co_await std::move(previewing);
}

// Turns the visible controls into a rule without changing anything. With a known kind but nothing
// picked it still returns a rule, with an empty key and label, so the area port can answer for the
// incomplete draft too; only an unknown or missing kind gives none.
std::optional<ServiceAreaRule> ServiceAreaPanel::Draft() const {
  const std::string kind = Kind();
  ServiceAreaRule rule;
  rule.Key = std::string();
  rule.Label = std::string();
  if (kind == "Market") {
    rule.Kind = ServiceAreaRuleKind::Market;
    if (const auto* market = results_->SelectedItem().As<ServiceAreaMarket>()) {
      rule.Key = market->Cbsa;
      rule.Label = market->Title;
    }
    return rule;
  }
  if (kind == "County") {
    rule.Kind = ServiceAreaRuleKind::County;
    const int index = county_->SelectedIndex();
    // The index is checked against the stored list because the picker holds only names, while the
    // key comes from the county record.
    if (index >= 0 && static_cast<std::size_t>(index) < counties_.size()) {
      rule.Key = counties_[static_cast<std::size_t>(index)].Geoid;
      rule.Label = counties_[static_cast<std::size_t>(index)].Name;
    }
    return rule;
  }
  if (kind == "Radius") {
    const int index = anchor_->SelectedIndex();
    // Show makes one picker option per anchor in the same order, so the index leads straight into
    // anchors_.
    if (index >= 0 && static_cast<std::size_t>(index) < anchors_.size()) {
      // Halves go to the even number: 12.5 miles is sent as 12, 13.5 as 14.
      const auto miles = static_cast<std::int32_t>(std::nearbyint(miles_->Value()));
      return ServiceAreaRules::RadiusRule(&anchors_[static_cast<std::size_t>(index)], miles);
    }
    rule.Kind = ServiceAreaRuleKind::Radius;
    return rule;
  }
  if (kind == "City") {
    rule.Kind = ServiceAreaRuleKind::City;
    // The key is the place's geoid, the value Excluded and Member compare with; the label is only
    // the readable name.
    if (const auto* city = results_->SelectedItem().As<ServiceAreaCity>()) {
      rule.Key = city->PlaceGeoid;
      rule.Label = city->Label();
    }
    return rule;
  }
  return std::nullopt;
}

// Asks what the current draft would do, shows the answer's text and sets "Add rule" by it.
base::Task<> ServiceAreaPanel::PreviewAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Taken on the draw thread before any wait, so the number follows the order in which the
  // controls changed, not the order in which answers arrive.
  const std::uint64_t ticket = ++previews_;
  const std::optional<ServiceAreaRule> draft = Draft();
  if (draft && area_) {
    auto asking = area_->PreviewAsync(draft, cancellation);
    const std::optional<ServiceAreaPreview> preview = co_await std::move(asking);
    co_await tirsane::FrameSwitchAwaitable(ui_);
    // The controls have moved on since this preview was asked: only the newest may enable "Add rule".
    if (ticket != previews_) co_return;
    const ServiceAreaPreview answer = preview.value_or(ServiceAreaPreview{});
    preview_->SetText(answer.Text());
    // Both conditions count: a draft that is not refused still cannot be added where the reach
    // does not allow storing.
    addRule_->SetIsEnabled(!answer.Refusal && reach_.CanStore);
    co_return;
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // Clearing is subject to the same test, so an old call without a draft cannot wipe the text of a
  // newer preview.
  if (ticket != previews_) co_return;
  preview_->SetText("");
  addRule_->SetIsEnabled(false);
}

// The one path for stored changes: it awaits the write with writing_ set, returns to the frame
// thread and reports the result through Written.
base::Task<> ServiceAreaPanel::WriteAsync(base::Task<base::wire::NullableText> write) {
  writing_ = true;
  base::wire::NullableText refusal;
  std::exception_ptr failure;
  try {
    refusal = co_await std::move(write);
  } catch (...) {
    // A co_await is not allowed inside a catch handler, so the exception is kept and the switch to
    // the frame thread happens after the block.
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  writing_ = false;
  // Thrown only after writing_ is cleared; otherwise one failed write would leave the add, remove
  // and city actions dead.
  if (failure) std::rethrow_exception(failure);
  Written(refusal);
}

// A refusal is an answer, not an exception: its text goes into the note and nothing is reloaded.
// Without one, Changed tells the owner to reload, and the panel shows the new state when Show is
// called.
void ServiceAreaPanel::Written(const base::wire::NullableText& refusal) {
  if (refusal) {
    note_->SetText(*refusal);
    // Show hides the note when it has no text, so it has to be made visible again here.
    note_->SetIsVisible(true);
    return;
  }
  Changed.Invoke();
}

base::Task<> ServiceAreaPanel::CommitAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!commands_ || writing_) co_return;
  const std::optional<ServiceAreaRule> draft = Draft();
  if (!draft) co_return;
  // The draft is taken at the moment of the click, and the command port has the final say, since
  // the write can still come back with a refusal.
  auto writing = WriteAsync(commands_->AddAsync(draft, cancellation));
  co_await std::move(writing);
}

base::Task<> ServiceAreaPanel::RemoveAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!commands_ || writing_) co_return;
  const auto* row = rules_->SelectedItem().As<RuleRow>();
  if (row == nullptr) co_return;
  // The id is copied out because the row belongs to the grid, which a reload may refill while the
  // write is under way.
  const std::string id = row->Rule ? row->Rule->Id() : std::string();
  auto writing = WriteAsync(commands_->RemoveAsync(id, cancellation));
  co_await std::move(writing);
}

bool ServiceAreaPanel::Excluded(const std::string& geoid) const {
  return AreaPanelHolds(listing_.Excluded, geoid);
}

// Looks the city up in the listing last shown, not in the stored rules, so the answer is as recent
// as the last load.
bool ServiceAreaPanel::Member(const std::string& geoid) const {
  if (listing_.Cities)
    for (const auto& member : *listing_.Cities)
      if (member && member->City && base::wire::TextOf(member->City->PlaceGeoid) == geoid) return true;
  return false;
}

// Keeps the city and works out the label of its action. The city comes by value, so Show can pass
// selected_ itself to have the label worked out anew.
void ServiceAreaPanel::ShowSelected(std::optional<ServiceAreaCity> city) {
  CheckDrawThread();
  selected_ = std::move(city);
  actionLabel_.clear();
  // An empty label means no action is offered; the page then takes the button off the selection
  // pane.
  if (!selected_ || !area_ || !reach_.CanStore) return;
  const std::string& geoid = base::wire::TextOf(selected_->PlaceGeoid);
  // An exclusion is looked for first. A city neither excluded nor in the area gets "Add city", one
  // in the area gets "Exclude", and an excluded one gets "Remove exclude".
  actionLabel_ = Excluded(geoid) ? "Remove exclude" : Member(geoid) ? "Exclude" : "Add city";
}

// Carries out the action the label offers, choosing among the same three cases from the current
// listing.
base::Task<> ServiceAreaPanel::ActOnSelectedAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!commands_ || !selected_ || writing_) co_return;
  // A copy, because the person may select another city while the write is under way; geoid refers
  // into this copy as well.
  const ServiceAreaCity city = *selected_;
  const std::string& geoid = base::wire::TextOf(city.PlaceGeoid);
  base::Task<base::wire::NullableText> write;
  if (Excluded(geoid)) {
    // The exclusion is not looked up among the rules: its id is worked out from a rule with the
    // same kind and key.
    ServiceAreaRule exclusion;
    exclusion.Kind = ServiceAreaRuleKind::Exclude;
    exclusion.Key = geoid;
    write = commands_->RemoveAsync(exclusion.Id(), cancellation);
  } else if (Member(geoid)) {
    write = commands_->ExcludeCityAsync(city, cancellation);
  } else {
    write = commands_->AddCityAsync(city, cancellation);
  }
  auto writing = WriteAsync(std::move(write));
  co_await std::move(writing);
}

// Replaces everything the panel shows with one load's results. The arguments must not be null and
// are copied, so the caller's objects may go afterwards.
void ServiceAreaPanel::Show(const ServiceAreaListing* listing, const std::vector<haulvane::Place>* ports,
                            const std::vector<ServiceAreaAnchor>* anchors) {
  CheckDrawThread();
  if (listing == nullptr) throw base::ArgumentNullException("listing");
  if (ports == nullptr) throw base::ArgumentNullException("ports");
  if (anchors == nullptr) throw base::ArgumentNullException("anchors");
  listing_ = *listing;
  anchors_ = *anchors;
  ports_->Items().clear();
  for (const haulvane::Place& port : *ports) ports_->Items().emplace_back(port);
  ports_->Refresh();

  // Counts how many cities carry each reason. With one city under M and another under M and R, M
  // gets 2 and R gets 1, so a city held by two rules counts for both.
  std::map<std::string, std::int32_t> carried;
  if (listing_.Cities)
    for (const auto& member : *listing_.Cities)
      if (member && member->Reasons)
        for (const auto& reason : *member->Reasons) ++carried[base::wire::TextOf(reason)];
  rules_->Items().clear();
  if (listing_.Rules)
    for (const auto& rule : *listing_.Rules) {
      if (!rule) continue;
      RuleRow row;
      row.Rule = *rule;
      if (rule->Kind == ServiceAreaRuleKind::Exclude) {
        // An exclusion brings in no cities; -1 keeps it apart from a rule that matched 0.
        row.Cities = -1;
      } else {
        // The count is found by text, so a rule's Reason() has to equal the reason its cities
        // carry; without a match it is 0.
        const auto found = carried.find(rule->Reason());
        row.Cities = found == carried.end() ? 0 : found->second;
      }
      rules_->Items().emplace_back(std::move(row));
    }
  rules_->Refresh();
  // The rows were replaced, so a rule has to be selected again before it can be removed.
  remove_->SetIsEnabled(false);
  footer_->SetText(listing_.Footer());
  std::string note = base::wire::TextOf(listing_.Note);
  // A note from the listing comes first; the fixed text fills in only when there is none and no
  // area port either.
  if (!listing_.Note && !area_) note = NoServiceArea;
  note_->SetText(note);
  note_->SetIsVisible(!note.empty());
  catalogueButton_->SetIsEnabled(places_ != nullptr);

  syncing_ = true;
  try {
    // The choice is remembered by its text, not its index, because anchors can shift between
    // loads: one that stood third may now stand first.
    const std::optional<std::string> remembered = anchor_->SelectedItem();
    std::vector<std::string> options;
    for (const ServiceAreaAnchor& anchor : anchors_)
      options.push_back(base::wire::TextOf(anchor.Label) + (anchor.IsPlaced() ? "" : " \u00b7 no point"));
    // The whole option text has to match, suffix included. The first match wins, and without one
    // nothing is selected.
    int index = -1;
    for (std::size_t i = 0; i < options.size(); ++i)
      if (remembered && options[i] == *remembered) {
        index = static_cast<int>(i);
        break;
      }
    anchor_->Items() = std::move(options);
    anchor_->SetSelectedIndex(index);
  } catch (...) {
    // Left set, the flag would make the panel ignore later changes to its pickers, so it is
    // cleared before the exception goes on.
    syncing_ = false;
    throw;
  }
  syncing_ = false;
  // The new listing can change the selected city's standing, and with it the action's label.
  if (selected_) ShowSelected(selected_);
}

// Builds the dialog, shows it if the panel is in a scene, and starts its first load. Returns null
// when either place port is missing.
std::shared_ptr<PlaceCatalogueDialog> ServiceAreaPanel::OpenCatalogue() {
  CheckDrawThread();
  // The dialog cannot be built without its command port: nothing would take the picks.
  if (!places_ || !placeCommands_) return nullptr;
  auto dialog = std::make_shared<PlaceCatalogueDialog>(places_, placeCommands_);
  dialog->SetDispatcher(ui_);
  dialog->Working.Subscribe([this](base::Task<> task) { Start(std::move(task)); });
  // Places taken from the catalogue change what the page lists, so they cause the same reload as a
  // stored rule.
  dialog->Committed.Subscribe([this](const base::wire::RecordList<haulvane::Place>&) { Changed.Invoke(); });
  catalogue_ = dialog;
  if (auto* scene = Scene()) {
    // The closing callback holds a plain pointer, used only for comparison, so it does not keep
    // the dialog alive. If a newer dialog has taken over catalogue_, closing the older one leaves
    // it in place.
    PlaceCatalogueDialog* shown = dialog.get();
    scene->ShowDialog(dialog, [this, shown] {
      CheckDrawThread();
      if (catalogue_.get() == shown) catalogue_.reset();
    });
  }
  // The first load starts whether or not anyone tracks it: the dialog would stay empty otherwise.
  auto loading = dialog->LoadAsync();
  if (Working.HasSubscribers()) Working.Invoke(std::move(loading));
  return dialog;
}

// Stacks the controls from the top with fixed heights. In a panel 340 wide the content runs from
// 12 to 328.
void ServiceAreaPanel::Layout() {
  const tirsane::gfx::Rect b = Bounds();
  const float x0 = b.Left, y0 = b.Top, x1 = b.Right;
  const float l = x0 + 12;
  const float w = std::max(0.0f, x1 - x0 - 24);
  const float r = l + w;
  AreaPanelPlace(*title_, l, y0 + 12, r, y0 + 36);
  float y = y0 + 36;
  AreaPanelPlace(*footer_, l, y, r, y + 18);
  AreaPanelPlace(*portsHeading_, l, y + 26, r, y + 44);
  y += 44;
  AreaPanelPlace(*ports_, l, y, r, y + 120);
  y += 128;
  AreaPanelPlace(*catalogueButton_, l, y, l + 150, y + 28);
  AreaPanelPlace(*rulesHeading_, l, y + 44, r, y + 62);
  y += 62;
  AreaPanelPlace(*rules_, l, y, r, y + 150);
  AreaPanelPlace(*remove_, l, y + 158, l + 90, y + 186);
  y += 202;
  // The controls of the different kinds share this row and overlap on purpose, since only one
  // kind's are visible. At a width of 340, the state picker runs from 130 to 200 and the county
  // from 208 to 328, or the anchor from 130 to 250 and the miles from 258 to 328.
  AreaPanelPlace(*kind_, l, y, l + 110, y + 30);
  AreaPanelPlace(*search_, l + 118, y, std::max(l + 118, r), y + 30);
  AreaPanelPlace(*state_, l + 118, y, l + 188, y + 30);
  AreaPanelPlace(*county_, l + 196, y, r, y + 30);
  AreaPanelPlace(*anchor_, l + 118, y, r - 78, y + 30);
  AreaPanelPlace(*miles_, r - 70, y, r, y + 30);
  // Hidden results take no height, so the preview, button and note move up by 130. With results
  // the note ends 746 below the panel's top, without them 616; a taller row here also has to fit
  // the page's minimum height for the panel.
  const float h = results_->IsVisible() ? 130.0f : 0.0f;
  AreaPanelPlace(*results_, l, y + 38, r, y + 38 + h);
  y = y + 38 + h + 8;
  AreaPanelPlace(*preview_, l, y, r, y + 18);
  y += 18;
  AreaPanelPlace(*addRule_, l, y, l + 100, y + 28);
  AreaPanelPlace(*note_, l, y + 44, r, y + 80);
  UiElement::Layout();
}

}  // namespace modules::haulvane
