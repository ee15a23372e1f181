#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "modules/haulvane/contracts/map/ZoneHolding.h"
#include "modules/haulvane/contracts/rows/MapReach.h"
#include "modules/haulvane/screens/map/StreetScene.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/MapFeatureRef.h"

namespace tirsane {
class Button;
class FrameDispatcher;
class TextBlock;
class ToggleSwitch;
}  // namespace tirsane
namespace tirsane::maps {
class IMapFeatures;
class LayerPanel;
class LineLayer;
class MapLayer;
class MapView;
class PointLayer;
class PolygonLayer;
class StreetView;
}  // namespace tirsane::maps

namespace modules::haulvane {

class IMapQueries;
class MapSidePane;
class ZoneCellFeatures;

// The module's map: US reference geography, the postal-code cells rate zones hold, the switchable
// truck-network layers of the map contract and the port, terminal and city pins, with a side pane of
// layers and the selection, a street view under the map and a line saying why the map is thin. It
// places the map once, on the first pins (or the focus it is given), and never moves it again.
class MapPage : public tirsane::Grid {
 public:
  using Holdings = base::wire::Map<base::wire::RecordList<ZoneHolding>>;

  static constexpr float StreetRowHeight = 320;
  static constexpr double StreetReloadMetres = 150;
  static constexpr const char* Credits =
      "Counties and ZCTAs: US Census Bureau TIGER · Roads: FHWA, FMCSA, FRA, BTS NTAD, FDOT";
  static constexpr const char* NoPortsSentence =
      "No ports yet. Add a port from the catalogue; the map opens on your ports.";
  static constexpr const char* NoPlacesSentence = "No places to pin: this install composes no places store.";
  static constexpr const char* NoLayersSentence =
      "No layers: this install composes no reference database, so counties, zone cells and road layers "
      "cannot be read.";

  // Either may be none: without a port every layer is empty; without tiles there is no aerial imagery.
  // Fails as the map contract does when it lacks a layer the page names.
  MapPage(std::shared_ptr<IMapQueries> queries, const HaulvaneMapTiles* tiles);
  ~MapPage() override;

  const std::shared_ptr<IMapQueries>& Queries() const { return queries_; }
  const std::shared_ptr<tirsane::FrameDispatcher>& Ui() const { return ui_; }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> value) { Assign(ui_, std::move(value)); }
  const std::shared_ptr<tirsane::maps::MapView>& Map() const { return map_; }
  const std::shared_ptr<tirsane::maps::LayerPanel>& LayerPanel() const { return layerPanel_; }
  const std::shared_ptr<MapSidePane>& Side() const { return side_; }
  const std::shared_ptr<tirsane::maps::StreetView>& Street() const { return street_; }
  const std::shared_ptr<tirsane::Button>& StreetButton() const { return streetButton_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyText() const { return emptyText_; }
  const StreetScene& Scene() const { return scene_; }
  bool StreetOpen() const { return streetOpen_; }
  bool IsPlaced() const { return isPlaced_; }
  const std::shared_ptr<ZoneCellFeatures>& ZoneCells() const { return zoneCells_; }
  const MapPins& Pins() const { return pins_; }
  const std::optional<MapReach>& Reach() const { return reach_; }

  const std::shared_ptr<tirsane::maps::PolygonLayer>& Counties() const { return counties_; }
  const std::shared_ptr<tirsane::maps::PolygonLayer>& Water() const { return water_; }
  const std::shared_ptr<tirsane::maps::PolygonLayer>& States() const { return states_; }
  const std::shared_ptr<tirsane::maps::PolygonLayer>& Postal() const { return postal_; }
  const std::shared_ptr<tirsane::maps::PolygonLayer>& Buildings() const { return buildings_; }
  const std::shared_ptr<tirsane::maps::PolygonLayer>& ZoneCellLayer() const { return zoneCellLayer_; }
  const std::map<std::string, std::shared_ptr<tirsane::maps::LineLayer>>& Roads() const { return roads_; }
  const std::map<std::string, std::shared_ptr<tirsane::maps::MapLayer>>& TruckLayers() const {
    return truckLayers_;
  }
  const std::shared_ptr<tirsane::maps::PointLayer>& Cities() const { return cities_; }
  const std::shared_ptr<tirsane::maps::PointLayer>& Terminals() const { return terminals_; }
  const std::shared_ptr<tirsane::maps::PointLayer>& Ports() const { return ports_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& CityNames() const { return cityNames_; }

  const std::shared_ptr<tirsane::maps::IMapFeatures>& CityFeatures() const { return cityFeatures_; }
  void SetCityFeatures(std::shared_ptr<tirsane::maps::IMapFeatures> value) {
    Assign(cityFeatures_, std::move(value));
  }
  const std::optional<tirsane::maps::GeoBounds>& Focus() const { return focus_; }
  void SetFocus(std::optional<tirsane::maps::GeoBounds> value) { Assign(focus_, value); }

  // Raised with every describe and street-load task the page starts; with no subscriber it starts none.
  base::Event<base::Task<>> Working;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  // A null pins record is an ArgumentNullException naming "pins"; null holdings leave the cells as they are.
  void Show(const MapPins* pins, const Holdings& holdings);
  void View(const tirsane::maps::GeoBounds& bounds);

  void OpenStreet();
  void CloseStreet();
  void MoveEye(tirsane::maps::GeoPoint point);
  base::Task<> LoadStreetAsync(tirsane::maps::GeoPoint point, base::CancellationToken cancellation = {});
  void OnStreetViewChanged();

  void OnSelectionChanged(const std::optional<tirsane::maps::MapFeatureRef>& reference);
  base::Task<> DescribeAsync(tirsane::maps::MapFeatureRef reference,
                             base::CancellationToken cancellation = {});

  static std::string KindWord(const std::string& kind);
  static double MetresBetween(const tirsane::maps::GeoPoint& a, const tirsane::maps::GeoPoint& b);
  // The empty-state sentences for these pins and reach, joined with two spaces.
  static std::string EmptySentences(const MapPins& pins, const std::optional<MapReach>& reach);

 private:
  void BuildLayers();
  void BuildTruckLayers();
  void BuildPanel(const HaulvaneMapTiles& tiles);
  void Wire();
  void ShowEmpty(const std::string& text);
  bool CanStartWork() const { return queries_ && Working.HasSubscribers(); }

  std::shared_ptr<IMapQueries> queries_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<tirsane::maps::MapView> map_;
  std::shared_ptr<tirsane::maps::LayerPanel> layerPanel_;
  std::shared_ptr<MapSidePane> side_;
  std::shared_ptr<tirsane::maps::StreetView> street_;
  std::shared_ptr<tirsane::Button> streetButton_;
  std::shared_ptr<tirsane::TextBlock> emptyText_;
  StreetScene scene_ = StreetScene::Empty();
  bool streetOpen_ = false;
  bool isPlaced_ = false;
  std::shared_ptr<ZoneCellFeatures> zoneCells_;
  MapPins pins_ = MapPins::Empty();
  std::optional<MapReach> reach_;
  std::shared_ptr<tirsane::maps::IMapFeatures> cityFeatures_;
  std::optional<tirsane::maps::GeoBounds> focus_;

  std::shared_ptr<tirsane::maps::PolygonLayer> counties_;
  std::shared_ptr<tirsane::maps::PolygonLayer> water_;
  std::shared_ptr<tirsane::maps::PolygonLayer> states_;
  std::shared_ptr<tirsane::maps::PolygonLayer> postal_;
  std::shared_ptr<tirsane::maps::PolygonLayer> buildings_;
  std::shared_ptr<tirsane::maps::PolygonLayer> zoneCellLayer_;
  std::map<std::string, std::shared_ptr<tirsane::maps::LineLayer>> roads_;
  std::map<std::string, std::shared_ptr<tirsane::maps::MapLayer>> truckLayers_;
  std::shared_ptr<tirsane::maps::PointLayer> cities_;
  std::shared_ptr<tirsane::maps::PointLayer> terminals_;
  std::shared_ptr<tirsane::maps::PointLayer> ports_;
  std::shared_ptr<tirsane::ToggleSwitch> cityNames_;
};

}  // namespace modules::haulvane
