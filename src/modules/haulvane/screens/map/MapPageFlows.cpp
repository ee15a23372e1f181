/*
 * Carries map data from the port to the page's layers, street view and side pane. RequeryAsync
 * awaits reach, pins and holdings, then Show fills the layers, places the map through View and
 * writes the empty-state line. A selection is shown at once from what the map holds, and
 * DescribeAsync adds the port's answer later. Each coroutine switches back to the frame thread
 * through ui_ before it writes page state, because an awaited call may resume elsewhere. The
 * street and describe loads then check that their result is still wanted.
 */
#include <cmath>
#include <exception>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRules.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/map/MapPinFeatures.h"
#include "modules/haulvane/screens/map/MapSidePane.h"
#include "modules/haulvane/screens/map/StreetSceneSource.h"
#include "modules/haulvane/screens/map/ZoneCellFeatures.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/StreetView.h"
#include "tirsane/maps/WebMercator.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

using tirsane::maps::GeoBounds;
using tirsane::maps::GeoPoint;
using tirsane::maps::MapFeatureList;
using tirsane::maps::MapFeatureRef;

base::Task<> MapPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!queries_) co_return;
  // Outcomes wait in locals until the frame switch. The exceptions are stored because C++ allows
  // no co_await inside a catch handler, and the switch has to happen on the failing paths too.
  std::optional<std::string> unreachable;
  std::exception_ptr failure;
  bool reached = false;
  std::optional<MapReach> reach;
  std::optional<MapPins> pins;
  Holdings holdings;
  try {
    auto reaching = queries_->ReachAsync(cancellation);
    reach = co_await std::move(reaching);
    reached = true;
    auto pinning = queries_->PinsAsync(cancellation);
    pins = co_await std::move(pinning);
    auto holding = queries_->ZoneHoldingsAsync(cancellation);
    holdings = co_await std::move(holding);
  } catch (const application::RelayUnreachableException& e) {
    unreachable = e.Fault().Message;
  } catch (...) {
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // The reach is kept even when a later call of this requery failed; it is written here, on the frame
  // thread that reads it, rather than on the thread the port answered on.
  if (reached) reach_ = reach;
  // Other failures go on to whoever awaits the task. An unreachable relay only becomes the line of
  // text: Show is not called, so pins and cells from an earlier requery stay drawn.
  if (failure) std::rethrow_exception(failure);
  if (unreachable) {
    ShowEmpty(*unreachable);
    co_return;
  }
  // A missing pins record becomes an empty one, since Show throws on null.
  const MapPins shown = pins ? *pins : MapPins::Empty();
  Show(&shown, holdings);
}

void MapPage::Show(const MapPins* pins, const Holdings& holdings) {
  CheckDrawThread();
  if (!pins) throw base::ArgumentNullException("pins");
  pins_ = *pins;
  ports_->SetFeatures(std::make_shared<MapFeatureList>(MapPinFeatures::Ports(pins_)));
  terminals_->SetFeatures(std::make_shared<MapFeatureList>(MapPinFeatures::Terminals(pins_)));
  if (cityFeatures_)
    cities_->SetFeatures(cityFeatures_);
  else
    cities_->SetFeatures(std::make_shared<MapFeatureList>(MapPinFeatures::Cities(pins_)));
  if (zoneCells_ && holdings) zoneCells_->SetHoldings(ZoneHoldingsFrom(holdings));
  map_->InvalidateFeatures();

  // Focus wins over pins, then ports over terminals over cities: a list is collected only while
  // points is still empty, so one port among forty terminals frames the port alone. If the bounds
  // come out empty, View is not called, isPlaced_ stays false and the next Show tries again.
  if (!isPlaced_) {
    GeoBounds bounds = GeoBounds::Empty();
    if (focus_ && !focus_->IsEmpty()) {
      bounds = *focus_;
    } else {
      std::vector<GeoPoint> points;
      auto collect = [&points](const auto& list) {
        if (!list) return;
        for (const auto& pin : *list)
          if (pin) points.emplace_back(pin->Latitude, pin->Longitude);
      };
      collect(pins_.Ports);
      if (points.empty()) collect(pins_.Terminals);
      if (points.empty()) collect(pins_.Cities);
      bounds = GeoBounds::Of(points);
    }
    if (!bounds.IsEmpty()) View(bounds);
  }
  // Reads reach_, which is why RequeryAsync stores it before calling Show.
  ShowEmpty(EmptySentences(pins_, reach_));
}

// An unknown reach counts as "no ports yet", not as a missing store. With no pins and a reach
// lacking both pins and layers, the result is NoPlacesSentence, two spaces, NoLayersSentence, then
// the notes.
std::string MapPage::EmptySentences(const MapPins& pins, const std::optional<MapReach>& reach) {
  std::vector<std::string> sentences;
  const bool anyPorts = pins.Ports && !pins.Ports->empty();
  if (pins.Any()) {
    if (!anyPorts) sentences.emplace_back(NoPortsSentence);
  } else if (reach && !reach->HasPins) {
    sentences.emplace_back(NoPlacesSentence);
  } else {
    sentences.emplace_back(NoPortsSentence);
  }
  if (reach && !reach->HasLayers) sentences.emplace_back(NoLayersSentence);
  if (pins.Notes)
    for (const auto& note : *pins.Notes)
      if (note) sentences.push_back(*note);
  return base::Join("  ", sentences);
}

void MapPage::View(const GeoBounds& bounds) {
  CheckDrawThread();
  // Set for callers from outside as well, so a later Show leaves their view alone.
  isPlaced_ = true;
  map_->SetCenter(bounds.Center());
  double zoom = 5;
  // A single point has no extent to fit, and every zoom would pass the test below, so it gets a
  // fixed zoom.
  if (bounds.North - bounds.South < 0.000001 && bounds.East - bounds.West < 0.000001) {
    zoom = 11;
  } else {
    double width = map_->Bounds().Width();
    double height = map_->Bounds().Height();
    // Without a size yet, the fit is worked out for an assumed 960 by 600.
    if (width <= 0 || height <= 0) {
      width = 960;
      height = 600;
    }
    // Takes the closest zoom at which the box fits with 48 to spare each way. Each level down
    // halves the span: 3000 wide at 12 is 1500 at 11 and 750 at 10, the first to fit the 912 left
    // of 960, if the height fits too. When nothing fits, zoom keeps its initial 5.
    for (int z = 12; z >= 5; --z) {
      const auto [x1, y1] = tirsane::maps::WebMercator::Project({bounds.North, bounds.West}, z);
      const auto [x2, y2] = tirsane::maps::WebMercator::Project({bounds.South, bounds.East}, z);
      if (std::abs(x2 - x1) <= width - 48 && std::abs(y2 - y1) <= height - 48) {
        zoom = z;
        break;
      }
    }
  }
  map_->SetZoom(zoom);
}

void MapPage::OpenStreet() {
  CheckDrawThread();
  // Raised before MoveEye starts a load, because LoadStreetAsync drops its scene while this is
  // false.
  streetOpen_ = true;
  streetButton_->SetText("Close street view");
  street_->SetIsVisible(true);
  Rows()[1] = {StreetRowHeight, tirsane::GridUnitType::Pixel};
  auto camera = street_->Camera();
  camera.At = map_->Center();
  camera.Bearing = 0;
  street_->SetCamera(camera);
  MoveEye(map_->Center());
}

// Folds the row to nothing but keeps scene_ and the camera; OpenStreet sets the camera afresh from
// the map's centre.
void MapPage::CloseStreet() {
  CheckDrawThread();
  streetOpen_ = false;
  streetButton_->SetText("Street view");
  street_->SetIsVisible(false);
  Rows()[1] = {0, tirsane::GridUnitType::Pixel};
  map_->SetHighlight(std::nullopt);
}

// Keeps the camera's bearing and starts a load however short the move, unlike OnStreetViewChanged.
void MapPage::MoveEye(GeoPoint point) {
  CheckDrawThread();
  auto camera = street_->Camera();
  camera.At = point;
  street_->SetCamera(camera);
  map_->SetHighlight(point);
  if (CanStartWork()) Working.Invoke(LoadStreetAsync(point));
}

void MapPage::OnStreetViewChanged() {
  CheckDrawThread();
  if (!streetOpen_) return;
  const GeoPoint at = street_->Camera().At;
  map_->SetHighlight(at);
  // Measured from the last stored scene, not from the previous camera position, so small steps add
  // up: 100 m away loads nothing, a further 60 m the same way does.
  if (queries_ && MetresBetween(scene_.At, at) > StreetReloadMetres && Working.HasSubscribers())
    Working.Invoke(LoadStreetAsync(at));
}

base::Task<> MapPage::LoadStreetAsync(GeoPoint point, base::CancellationToken cancellation) {
  CheckDrawThread();
  auto loading = StreetSceneSource::LoadAsync(queries_, point, cancellation);
  StreetScene scene = co_await std::move(loading);
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // A scene that arrives after the street view closed is dropped.
  if (!streetOpen_) co_return;
  scene_ = std::move(scene);
  street_->Buildings() = scene_.Buildings;
  street_->Roads() = scene_.Roads;
  street_->SetLabel(std::to_string(scene_.Buildings.size()) + " buildings · " +
                    std::to_string(scene_.Roads.size()) + " road segments within " +
                    base::Format(StreetSceneSource::RadiusMetres, "F0") + " m");
}

void MapPage::OnSelectionChanged(const std::optional<MapFeatureRef>& reference) {
  CheckDrawThread();
  if (!reference) {
    const SelectionPane::Facts none;
    side_->ShowSelection(std::nullopt, "", "", &none);
    return;
  }
  SelectionPane::Facts facts;
  // The title falls back from tooltip to label to the bare id, so a feature the map cannot find
  // still has a heading.
  std::string title = reference->Id;
  if (auto feature = map_->FindFeature(reference->Id)) {
    for (const auto& field : feature->Fields()) facts.emplace_back(field.Label, field.Value);
    if (feature->Tooltip())
      title = *feature->Tooltip();
    else if (feature->Label())
      title = *feature->Label();
  }
  side_->ShowSelection(reference, title, KindWord(reference->Kind), &facts);
  if (CanStartWork()) Working.Invoke(DescribeAsync(*reference));
}

// The reference is taken by value because the coroutine outlives the caller's argument. It needs a
// port, which OnSelectionChanged checks through CanStartWork. Failures other than an unreachable
// relay leave through the task with the pane unchanged.
base::Task<> MapPage::DescribeAsync(MapFeatureRef reference, base::CancellationToken cancellation) {
  CheckDrawThread();
  std::optional<MapSelection> answer;
  std::optional<std::string> unreachable;
  try {
    auto describing = queries_->DescribeAsync(reference.Kind, reference.Id, cancellation);
    answer = co_await std::move(describing);
  } catch (const application::RelayUnreachableException& e) {
    unreachable = e.Fault().Message;
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  const auto& selection = side_->Selection();
  // A stale answer (the selection has moved on) changes nothing.
  if (selection->Current() != reference) co_return;
  if (unreachable) {
    // The fault joins the facts already shown as a "Record" line, and the title stays.
    const SelectionPane::Facts fault = {{"Record", *unreachable}};
    selection->Merge(&fault);
    // Held in a local, so ShowSelection reads a list that its own update of the pane cannot
    // change.
    const SelectionPane::Facts shown = selection->ShownFacts();
    side_->ShowSelection(reference, selection->Title(), KindWord(reference.Kind), &shown);
    co_return;
  }
  // No answer leaves the pane as OnSelectionChanged filled it.
  if (!answer) co_return;
  SelectionPane::Facts facts;
  if (answer->Facts)
    for (const auto& fact : *answer->Facts)
      if (fact) facts.emplace_back(fact->Label.value_or(""), fact->Value.value_or(""));
  selection->Merge(&facts);
  const SelectionPane::Facts shown = selection->ShownFacts();
  side_->ShowSelection(reference, answer->Title.value_or(""), KindWord(reference.Kind), &shown);
}

std::string MapPage::KindWord(const std::string& kind) {
  static const std::vector<std::pair<std::string, std::string>> words = {
      {"city", "City"},         {"port", "Port"},        {"road", "Road"},     {"zcta", "Postal code"},
      {"state", "State"},       {"water", "Water"},      {"county", "County"}, {"postal", "Postal code"},
      {"terminal", "Terminal"}, {"building", "Building"}};
  for (const auto& [key, word] : words)
    if (kind == key) return word;
  if (kind.empty()) return "";
  // The first character, upper-cased by the invariant rules; the rest as it is (truck_network gives
  // Truck_network).
  std::size_t offset = 0;
  // Decoding moves offset past the whole first character, so one of several bytes is replaced
  // entire.
  const char32_t first = base::DecodeUtf8(kind, offset);
  std::string word;
  base::AppendUtf8(word, base::ToUpperInvariant(first));
  return word + kind.substr(offset);
}

// Converts miles to metres: 0.1 mile gives about 161, just over StreetReloadMetres.
double MapPage::MetresBetween(const GeoPoint& a, const GeoPoint& b) {
  return ServiceAreaRules::MilesBetween(a.Latitude, a.Longitude, b.Latitude, b.Longitude) * 1609.344;
}

}  // namespace modules::haulvane
