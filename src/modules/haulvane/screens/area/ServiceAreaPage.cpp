/*
 * Joins the module map and the rules panel into one page and keeps both in step with the stored
 * service area. RequeryAsync reads the listing, ports, anchors and reach into locals, requeries
 * the map, and publishes them only if its ticket is still the newest. A city picked on the map
 * goes through OnSelection to ShowCity, directly from the feature cache or by way of SelectAsync.
 * ShowCity hands the city to the panel first and then fills the map's selection pane, whose action
 * button calls back into the panel. Tasks of the panel, the map and the page itself leave through
 * Working, and a stored change comes back as a new requery.
 */
#include "modules/haulvane/screens/area/ServiceAreaPage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "modules/haulvane/screens/area/ServiceAreaPanel.h"
#include "modules/haulvane/screens/area/WorldCityFeatures.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/map/MapSidePane.h"
#include "modules/haulvane/screens/map/SelectionPane.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Gives a fact without a value an em dash, so its row in the selection pane is not left blank.
std::string AreaPageDash(const base::wire::NullableText& text) {
  const std::string& value = base::wire::TextOf(text);
  return value.empty() ? std::string("\u2014") : value;
}

}  // namespace

// Only the map is required. The area, places and cities ports may be null, and later code tests
// them before use.
ServiceAreaPage::ServiceAreaPage(std::shared_ptr<MapPage> map, std::shared_ptr<IServiceAreaQueries> area,
                                 std::shared_ptr<IPlaceQueries> places,
                                 std::shared_ptr<IServiceAreaCommands> commands,
                                 std::shared_ptr<IServiceAreaCities> cities,
                                 std::shared_ptr<IPlaceCommands> placeCommands)
    : scroll_(std::make_shared<tirsane::ScrollView>()) {
  if (!map) throw base::ArgumentNullException("map");
  map_ = std::move(map);
  area_ = std::move(area);
  places_ = std::move(places);
  cities_ = std::move(cities);
  // The members are passed here because the parameters were moved from just above. The two command
  // ports go straight on to the panel; the page keeps no copy.
  panel_ = std::make_shared<ServiceAreaPanel>(area_, places_, std::move(commands), cities_,
                                              std::move(placeCommands));
  // Work begun by the panel or the map is passed on through this page's Working, so one subscriber
  // here sees the work of both.
  panel_->Working.Subscribe([this](base::Task<> task) { Start(std::move(task)); });
  map_->Working.Subscribe([this](base::Task<> task) { Start(std::move(task)); });
  panel_->Changed.Subscribe([this] {
    if (Working.HasSubscribers()) Working.Invoke(RequeryAsync());
  });
  // Without a city port cityFeatures_ stays null, the cities layer is left as the map made it, and
  // a requery skips the status colouring.
  if (cities_) {
    cityFeatures_ = std::make_shared<WorldCityFeatures>(cities_);
    map_->SetCityFeatures(cityFeatures_);
    const auto& layer = map_->Cities();
    // The layer and the map page share this one object, so the statuses a requery puts into it
    // reach both.
    layer->SetFeatures(cityFeatures_);
    layer->MinZoom = WorldCityFeatures::MinZoom;
    layer->Source = "census places \u00b7 geography_city";
    layer->Legend.push_back(
        {tirsane::maps::MapLegendGlyph::Swatch, tirsane::maps::MapTone::Accent, "In your service area"});
    layer->Legend.push_back({tirsane::maps::MapLegendGlyph::Swatch, tirsane::maps::MapTone::TextMuted,
                             "Not in your service area"});
  }
  map_->Map()->SelectionChanged.Subscribe(
      [this](const std::optional<tirsane::maps::MapFeatureRef>& selection) {
        CheckDrawThread();
        OnSelection(selection);
      });
  scroll_->SetContent(panel_);
  SetRowSpacing(0);
  SetColumnSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  tirsane::GridLength panelColumn;
  panelColumn.Value = PanelWidth;
  SetColumns({panelColumn, tirsane::GridLength::Star(1)});
  Add(scroll_, 0, 0);
  Add(map_, 0, 1);
}

ServiceAreaPage::~ServiceAreaPage() = default;

void ServiceAreaPage::SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui) {
  CheckDrawThread();
  map_->SetDispatcher(ui);
  // The panel takes the pointer last because the move empties it; the map has its copy by then.
  panel_->SetDispatcher(std::move(ui));
}

// A task that arrives while nobody subscribes goes no further than this call.
void ServiceAreaPage::Start(base::Task<> task) {
  if (Working.HasSubscribers()) Working.Invoke(std::move(task));
}

void ServiceAreaPage::Layout() {
  // The grid has to run first: it gives the scroll view the bounds read below and would otherwise
  // overwrite the panel's placement.
  Grid::Layout();
  // The panel keeps its full height; a shorter page scrolls it.
  const tirsane::gfx::Rect view = scroll_->Bounds();
  // With a view 600 high the panel still gets 796 and 196 of it is reached by scrolling; with a
  // view 900 high it gets the full 900.
  tirsane::UiElement::Place(*panel_, tirsane::gfx::Rect::FromXYWH(view.Left, view.Top, view.Width(),
                                                                  std::max(view.Height(), PanelMinHeight)));
}

// Results are collected in locals and reach the page's members only after the last switch to the
// frame thread and the ticket check, so a half-finished load never shows.
base::Task<> ServiceAreaPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::uint64_t ticket = loads_.Take();
  // This note survives only when there is no area port; a port that answers replaces the listing.
  ServiceAreaListing listing = ServiceAreaListing::Empty(std::string(NoServiceArea));
  std::vector<haulvane::Place> ports;
  std::vector<ServiceAreaAnchor> anchors;
  std::optional<ServiceAreaReach> reach;
  try {
    if (area_) {
      auto listingTask = area_->ListAsync(cancellation);
      const std::optional<ServiceAreaListing> read = co_await std::move(listingTask);
      // A port that answers with nothing gives an empty listing without a note, which keeps it
      // apart from having no port at all.
      listing = read.value_or(ServiceAreaListing::Empty(std::nullopt));
    }
    if (places_) {
      auto portsTask = places_->ListAsync(cancellation);
      const base::wire::RecordList<haulvane::Place> read = co_await std::move(portsTask);
      if (read)
        for (const auto& port : *read)
          if (port) ports.push_back(*port);
    }
    if (area_) {
      auto anchorsTask = area_->AnchorsAsync(cancellation);
      const base::wire::RecordList<ServiceAreaAnchor> read = co_await std::move(anchorsTask);
      if (read)
        for (const auto& anchor : *read)
          if (anchor) anchors.push_back(*anchor);
      auto reachTask = area_->ReachAsync(cancellation);
      reach = co_await std::move(reachTask);
    }
  } catch (const application::RelayUnreachableException& unreachable) {
    // One unreachable read discards the earlier ones too: if the ports were read and the anchors
    // then fail, the page shows no ports and gives the fault's message as its note. Other
    // exceptions leave the method.
    listing = ServiceAreaListing::Empty(unreachable.Fault().Message);
    ports.clear();
    anchors.clear();
    reach.reset();
  }
  // The ports answer on their own threads; the map is focused and asked for its pins on the frame's.
  co_await tirsane::FrameSwitchAwaitable(map_->Ui());
  // A map that already has a place keeps its view, so a reload after a stored rule does not move
  // it. An empty listing sets no focus and leaves that to a later load.
  if (!map_->IsPlaced() && listing.Cities && !listing.Cities->empty()) {
    std::vector<tirsane::maps::GeoPoint> points;
    for (const auto& member : *listing.Cities)
      if (member && member->City) points.emplace_back(member->City->Latitude, member->City->Longitude);
    // Members without a city add no point, so the list can be empty even when the listing is not.
    if (!points.empty()) map_->SetFocus(tirsane::maps::GeoBounds::Of(points));
  }
  auto mapping = map_->RequeryAsync(cancellation);
  co_await std::move(mapping);
  // The map's requery may resume on another thread, and what follows touches page members and
  // controls.
  co_await tirsane::FrameSwitchAwaitable(map_->Ui());
  // Only the load started last is shown: an older one finishing later would put a stale listing back.
  if (!loads_.IsLatest(ticket)) co_return;
  listing_ = listing;
  if (cityFeatures_) {
    // Built from nothing on each load, so a city that has left the area loses its entry. Members
    // are keyed by geoid, and a repeated geoid keeps the reasons of its last entry.
    WorldCityFeatures::Reasons reasons;
    if (listing_.Cities)
      for (const auto& member : *listing_.Cities) {
        if (!member || !member->City) continue;
        std::vector<std::string> texts;
        if (member->Reasons)
          for (const auto& reason : *member->Reasons) texts.push_back(base::wire::TextOf(reason));
        // A member without reasons is still entered, with an empty list, so its presence under the
        // key does not depend on having any.
        reasons.insert_or_assign(base::wire::TextOf(member->City->PlaceGeoid), std::move(texts));
      }
    WorldCityFeatures::Excluded excluded;
    if (listing_.Excluded)
      for (const auto& city : *listing_.Excluded)
        if (city) excluded.insert(base::wire::TextOf(city->PlaceGeoid));
    cityFeatures_->SetReasons(std::move(reasons));
    cityFeatures_->SetExcluded(std::move(excluded));
    // The sets changed inside an object the map already holds, so the map has to be told to ask
    // for its features again.
    map_->Map()->InvalidateFeatures();
  }
  // The reach goes in before Show, which works out the selected city's action again from what may
  // be stored. After an unreachable load there is none, and the panel keeps the reach it has.
  if (reach) panel_->SetReach(*reach);
  // The pointers lead to locals of this coroutine; Show copies what it keeps before it returns.
  panel_->Show(&listing_, &ports, &anchors);
  const auto& pane = map_->Side()->Selection();
  // A city still selected is shown again against the new listing. After an exclusion is stored,
  // its status turns to "Excluded" and its action from "Exclude" to "Remove exclude".
  if (pane->Current() && pane->Current()->Kind == "city" && panel_->SelectedCity())
    ShowCity(*pane->Current(), panel_->SelectedCity());
}

void ServiceAreaPage::OnSelection(const std::optional<tirsane::maps::MapFeatureRef>& selection) {
  if (selection && selection->Kind == "city") {
    if (cityFeatures_)
      if (const ServiceAreaCity* city = cityFeatures_->Cached(selection->Id)) {
        // A cached city is shown within the same call, without a port read or a wait.
        ShowCity(*selection, *city);
        return;
      }
    if (cities_ && Working.HasSubscribers()) Working.Invoke(SelectAsync(cities_, *selection, selection->Id));
    return;
  }
  // Clearing the selection, or picking something other than a city, takes the city off the panel
  // so that its action cannot be applied to it any more.
  panel_->ShowSelected(std::nullopt);
}

// The parameters are taken by value because the coroutine goes on after OnSelection has returned
// and its references may be gone.
base::Task<> ServiceAreaPage::SelectAsync(std::shared_ptr<IServiceAreaCities> cities,
                                          tirsane::maps::MapFeatureRef selection, std::string geoid,
                                          base::CancellationToken cancellation) {
  auto ids = std::make_shared<std::vector<base::wire::NullableText>>();
  ids->push_back(geoid);
  auto finding = cities->FindAsync(ids, cancellation);
  const base::wire::RecordList<ServiceAreaCity> found = co_await std::move(finding);
  co_await tirsane::FrameSwitchAwaitable(map_->Ui());
  // The person has selected something else meanwhile: that selection's facts stand.
  const auto& current = map_->Side()->Selection()->Current();
  // With A selected and then B, an answer for A that arrives late finds B current and is dropped.
  if (!current || !(*current == selection)) co_return;
  std::optional<ServiceAreaCity> city;
  if (found)
    for (const auto& entry : *found)
      if (entry) {
        city = *entry;
        break;
      }
  // When nothing was found the city is empty: the panel drops its selected city and the pane is
  // left as it stands.
  ShowCity(selection, city);
}

void ServiceAreaPage::ShowCity(const tirsane::maps::MapFeatureRef& selection,
                               const std::optional<ServiceAreaCity>& city) {
  // This comes first because it works out the action label read further down.
  panel_->ShowSelected(city);
  if (!city) return;
  const std::string& geoid = base::wire::TextOf(city->PlaceGeoid);
  std::string status = "Not in your service area";
  bool excluded = false;
  if (listing_.Excluded)
    for (const auto& entry : *listing_.Excluded)
      if (entry && base::wire::TextOf(entry->PlaceGeoid) == geoid) excluded = true;
  // Exclusion is tested before membership, the same precedence the panel uses for the action, so
  // status and button agree.
  if (excluded) {
    status = "Excluded";
  } else if (listing_.Cities) {
    for (const auto& member : *listing_.Cities) {
      if (!member || !member->City || base::wire::TextOf(member->City->PlaceGeoid) != geoid) continue;
      std::vector<std::string> reasons;
      if (member->Reasons)
        for (const auto& reason : *member->Reasons) reasons.push_back(base::wire::TextOf(reason));
      // A city brought in by two rules shows both reasons, as in "first, second".
      status = base::Join(", ", reasons);
      break;
    }
  }
  const SelectionPane::Facts facts{{"City", city->Label()},
                                   {"County", AreaPageDash(city->County)},
                                   {"Market", AreaPageDash(city->CbsaTitle)},
                                   {"LOCODE", AreaPageDash(city->Locode)},
                                   {"Service area", status}};
  map_->Side()->ShowSelection(selection, city->Label(), city->IsCdp ? "Census-designated place" : "City",
                              &facts);
  const std::string& label = panel_->ActionLabel();
  const auto& pane = map_->Side()->Selection();
  if (label.empty()) {
    pane->SetAction(std::nullopt, {}, false);
    return;
  }
  // The click acts on the city the panel holds at that moment, not on one captured here.
  pane->SetAction(
      label,
      [this] {
        CheckDrawThread();
        if (Working.HasSubscribers()) Working.Invoke(panel_->ActOnSelectedAsync());
      },
      label == "Exclude");
}

}  // namespace modules::haulvane
