/*
 * Builds the small map shown in a row's blade and loads the pins it needs on first demand. Attach
 * gives the view a callback into FigureOf, which starts LoadThenBindAsync once and returns no
 * figure until loaded_ is set. That load then sets the view's figure again, so later calls reach
 * For, which finds the row's position and passes it to Build. For and Neighbours both read pins_,
 * so the load replaces it on the frame thread before loaded_ turns true.
 */
#include "modules/haulvane/screens/map/BladeMiniMaps.h"

#include "base/Exceptions.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/screens/map/CountyFeatures.h"
#include "modules/haulvane/screens/map/TigerRoadFeatures.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

using tirsane::maps::GeoPoint;
using tirsane::maps::MapView;
using tirsane::maps::PinShape;
using tirsane::maps::PointFeature;

BladeMiniMaps::BladeMiniMaps(std::shared_ptr<IMapQueries> queries) : queries_(std::move(queries)) {}

void BladeMiniMaps::Attach(const std::shared_ptr<markup::MainView>& view, WorkingAction working,
                           std::shared_ptr<tirsane::FrameDispatcher> ui) {
  if (!view) throw base::ArgumentNullException("view");
  if (!working) throw base::ArgumentNullException("working");
  // The view will own the callback, so a strong pointer to the view inside it would form a cycle
  // and keep both alive.
  std::weak_ptr<markup::MainView> weakView = view;
  std::weak_ptr<BladeMiniMaps> weakSelf = weak_from_this();
  BladeMiniMaps* self = this;
  view->SetBladeFigure([weakSelf, self, weakView, working = std::move(working),
                        ui = std::move(ui)](const tirsane::Item& row) -> std::shared_ptr<tirsane::UiElement> {
    // Made with make_shared the maps are kept alive by the module; a bare instance is the caller's.
    auto kept = weakSelf.lock();
    BladeMiniMaps* maps = kept ? kept.get() : self;
    return maps->FigureOf(row, weakView.lock(), working, ui);
  });
}

std::shared_ptr<tirsane::UiElement> BladeMiniMaps::FigureOf(
    const tirsane::Item& row, const std::shared_ptr<markup::MainView>& view, const WorkingAction& working,
    const std::shared_ptr<tirsane::FrameDispatcher>& ui) {
  // loading_ stays set after the load ends, even in failure, so this branch runs at most once and
  // a failed load is not retried. With no live view nothing starts, and a later call may still do
  // so.
  if (!loaded_ && loading_.IsNull() && queries_ && view) {
    loading_ = LoadThenBindAsync(view, ui);
    working(loading_);
  }
  // Checked again because a load that completes without suspending has already set loaded_, and
  // the map can then be returned from this same call.
  if (!loaded_) return nullptr;
  return For(row);
}

// Leaves loaded_ unset, so FigureOf still starts its own load after this one.
base::Task<> BladeMiniMaps::LoadAsync(base::CancellationToken cancellation) {
  if (!queries_) co_return;
  auto asking = queries_->PinsAsync(cancellation);
  std::optional<MapPins> pins = co_await asking;
  pins_ = pins ? *pins : MapPins::Empty();
}

base::Task<> BladeMiniMaps::LoadThenBindAsync(std::weak_ptr<markup::MainView> view,
                                              std::shared_ptr<tirsane::FrameDispatcher> ui) {
  // Holds a shared instance alive across both awaits; for a bare instance this is null and the
  // owner must outlive the task.
  auto keep = weak_from_this().lock();
  std::optional<MapPins> pins;
  if (queries_) {
    auto asking = queries_->PinsAsync({});
    pins = co_await asking.ConfigureAwait(false);
  }
  co_await tirsane::FrameSwitchAwaitable(ui);
  pins_ = pins ? *pins : MapPins::Empty();
  // Set before the rebind, so a figure requested during it finds the pins in place.
  loaded_ = true;
  if (auto shown = view.lock()) shown->SetBladeFigure(shown->BladeFigure());
}

std::shared_ptr<MapView> BladeMiniMaps::For(const tirsane::Item& row) const {
  // A port row is placed by its pin, matched on Locode, so a port without a pin gets no map.
  // Terminal and city rows carry their own coordinates.
  if (const Place* place = row.As<Place>()) {
    if (pins_.Ports)
      for (const auto& pin : *pins_.Ports)
        if (pin && pin->Locode == place->Locode) return Build({pin->Latitude, pin->Longitude}, 12);
    return nullptr;
  }
  if (const TerminalRow* terminal = row.As<TerminalRow>()) {
    // Latitude and longitude are tested for presence, not value, so a terminal at 0, 0 still gets
    // a map.
    if (terminal->Terminal && terminal->Terminal->Latitude && terminal->Terminal->Longitude)
      return Build({*terminal->Terminal->Latitude, *terminal->Terminal->Longitude}, 14);
    return nullptr;
  }
  if (const CityView* city = row.As<CityView>()) {
    if (city->City) return Build({city->City->Latitude, city->City->Longitude}, 11);
    return nullptr;
  }
  return nullptr;
}

std::shared_ptr<MapView> BladeMiniMaps::Build(GeoPoint point, double zoom) const {
  auto map = std::make_shared<MapView>();
  map->SetIsReadOnly(true);
  map->SetShowZoomButtons(false);
  map->SetShowScaleBar(false);
  map->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 340, 180));
  map->SetHighlight(point);
  // Counties and roads take their features from the port; without one the map has just the
  // highlight and the pin layer.
  if (queries_) {
    auto counties =
        std::make_shared<tirsane::maps::PolygonLayer>("counties", std::make_shared<CountyFeatures>(queries_));
    counties->IsSelectable = false;
    counties->UsesBasemapOpacity = true;
    map->Layers().push_back(counties);
    for (const char* roadClass : {"secondary", "primary"}) {
      const auto style = TigerRoadFeatures::StyleFor(roadClass);
      auto roads = std::make_shared<tirsane::maps::LineLayer>(
          std::string("road_") + roadClass, std::make_shared<TigerRoadFeatures>(queries_, roadClass, style));
      roads->MinZoom = TigerRoadFeatures::MinZoomFor(roadClass);
      roads->Style = style;
      roads->IsSelectable = false;
      map->Layers().push_back(roads);
    }
  }
  auto neighbours = std::make_shared<tirsane::maps::PointLayer>(
      "neighbours", std::make_shared<tirsane::maps::MapFeatureList>(Neighbours()));
  neighbours->ShowLabels = true;
  neighbours->PinRadius = 4.5f;
  neighbours->IsSelectable = false;
  map->Layers().push_back(neighbours);
  map->SetCenter(point);
  map->SetZoom(zoom);
  return map;
}

tirsane::maps::MapFeatures BladeMiniMaps::Neighbours() const {
  tirsane::maps::MapFeatures out;
  // The kind prefix keeps ids of different kinds apart: Locode USNYC becomes port:USNYC. A record
  // with no id gets the bare prefix.
  auto pin = [&](std::string id, const char* kind, GeoPoint at, PinShape shape) {
    auto feature = std::make_shared<PointFeature>(std::move(id), kind, at);
    feature->SetPin(shape);
    out.push_back(std::move(feature));
  };
  if (pins_.Ports)
    for (const auto& port : *pins_.Ports)
      if (port)
        pin("port:" + port->Locode.value_or(""), "port", {port->Latitude, port->Longitude},
            PinShape::Diamond);
  if (pins_.Terminals)
    for (const auto& terminal : *pins_.Terminals)
      if (terminal)
        pin("terminal:" + terminal->Id.value_or(""), "terminal", {terminal->Latitude, terminal->Longitude},
            PinShape::Square);
  if (pins_.Cities)
    for (const auto& city : *pins_.Cities)
      if (city)
        pin("city:" + city->PlaceGeoid.value_or(""), "city", {city->Latitude, city->Longitude},
            city->IsCdp ? PinShape::HollowDot : PinShape::Dot);
  return out;
}

}  // namespace modules::haulvane
