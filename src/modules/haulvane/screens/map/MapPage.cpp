/*
 * Assembles the map screen: a map with its layers, a side pane holding the layer panel, a street
 * view with its button, and a line of status text. The constructor runs in a fixed order, because
 * the panel's sections take the layer objects BuildLayers made and the event handlers use the
 * widgets created before them. Layers are created even without a query port, but then with empty
 * sources, so the panel has the same sections either way. The layers are held as members as well
 * as in the map's list, which is how the panel and the page reach the same objects.
 */
#include "modules/haulvane/screens/map/MapPage.h"

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/screens/map/BuildingFeatures.h"
#include "modules/haulvane/screens/map/CountyFeatures.h"
#include "modules/haulvane/screens/map/MapContract.h"
#include "modules/haulvane/screens/map/MapLayerVocabulary.h"
#include "modules/haulvane/screens/map/MapSidePane.h"
#include "modules/haulvane/screens/map/PostalCodeFeatures.h"
#include "modules/haulvane/screens/map/RoadLayerFeatures.h"
#include "modules/haulvane/screens/map/StateFeatures.h"
#include "modules/haulvane/screens/map/TigerRoadFeatures.h"
#include "modules/haulvane/screens/map/WaterFeatures.h"
#include "modules/haulvane/screens/map/ZoneCellFeatures.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/StreetView.h"
#include "tirsane/maps/TileDiskCache.h"

namespace modules::haulvane {

using tirsane::maps::IMapFeatures;
using tirsane::maps::LineLayer;
using tirsane::maps::MapFeatureList;
using tirsane::maps::MapLayer;
using tirsane::maps::MapLegendGlyph;
using tirsane::maps::MapTone;
using tirsane::maps::PinShape;
using tirsane::maps::PointLayer;
using tirsane::maps::PolygonLayer;
using tirsane::maps::PolygonStyle;

namespace {

// Equals 256 × 1024 × 1024; used only when a cache directory is given.
constexpr std::int64_t MapPageTileBudget = 268435456;

// Makes a new list on each call, so layers without data do not share one source object.
std::shared_ptr<IMapFeatures> EmptyMapPageSource() {
  return std::make_shared<MapFeatureList>(tirsane::maps::MapFeatures{});
}

// The truck-network layers' form by the vocabulary id.
struct TruckLayerForm {
  // The defaults describe a point layer. Radius and LabelMinZoom are read for point layers only;
  // Dash, Shape and Tone go to the feature source, and MinZoom goes to both source and layer.
  bool Line = false;
  double MinZoom = 9;
  float Radius = 4;
  double LabelMinZoom = 11;
  tirsane::maps::MapDash Dash;
  PinShape Shape = PinShape::Square;
  MapTone Tone = MapTone::Text;
};

// An id without a branch keeps the defaults: "weigh" becomes square pins of radius 4 in the text
// tone from zoom 9, with labels from zoom 11. "parking" differs from that in tone alone.
TruckLayerForm TruckLayerFormOf(const std::string& id) {
  TruckLayerForm form;
  if (id == "hazmat") {
    form.Line = true;
    form.MinZoom = 6;
    form.Shape = PinShape::Dot;
    form.Tone = MapTone::StatusPassText;
  } else if (id == "truck") {
    form.Line = true;
    form.MinZoom = 6;
    form.Shape = PinShape::Dot;
    form.Tone = MapTone::AccentText;
    form.Dash = tirsane::maps::MakeDash({2, 3});
  } else if (id == "bridges") {
    form.Shape = PinShape::Dot;
    form.Tone = MapTone::StatusWarnText;
  } else if (id == "rail") {
    form.Radius = 3.5f;
    form.LabelMinZoom = 13;
    form.Shape = PinShape::HollowDot;
    form.Tone = MapTone::Text;
  } else if (id == "parking") {
    form.Tone = MapTone::Accent;
  }
  return form;
}

}  // namespace

// Both arguments may be null: without queries the layers get empty sources, and without tiles the
// values of HaulvaneMapTiles::None() apply. The tiles pointer itself is not stored.
MapPage::MapPage(std::shared_ptr<IMapQueries> queries, const HaulvaneMapTiles* tiles)
    : queries_(std::move(queries)) {
  const HaulvaneMapTiles& given = tiles ? *tiles : HaulvaneMapTiles::None();
  SetColumnSpacing(0);
  SetRowSpacing(0);
  // The middle row has zero height and holds the street view, which starts hidden, so the map has
  // that space at first; the last row sizes itself to the status text.
  SetRows(
      {tirsane::GridLength::Star(1), {0, tirsane::GridUnitType::Pixel}, {0, tirsane::GridUnitType::Auto}});
  SetColumns({tirsane::GridLength::Star(1), {0, tirsane::GridUnitType::Auto}});

  map_ = std::make_shared<tirsane::maps::MapView>();
  map_->SetAttribution(std::string(Credits));
  map_->SetZoom(9);
  if (given.CacheDirectory)
    map_->Tiles().SetDiskCache(
        std::make_shared<tirsane::maps::TileDiskCache>(*given.CacheDirectory, MapPageTileBudget));
  // Has to come before BuildPanel, which hands these layer objects to the panel and looks up road
  // and truck layers by key.
  BuildLayers();

  layerPanel_ = std::make_shared<tirsane::maps::LayerPanel>();
  BuildPanel(given);
  side_ = std::make_shared<MapSidePane>(layerPanel_);

  street_ = std::make_shared<tirsane::maps::StreetView>();
  street_->SetIsVisible(false);
  streetButton_ = std::make_shared<tirsane::Button>();
  streetButton_->SetText("Street view");
  streetButton_->SetHorizontalAlignment(tirsane::Alignment::Start);
  streetButton_->SetVerticalAlignment(tirsane::Alignment::Start);
  streetButton_->SetAutoSize(true);
  emptyText_ = std::make_shared<tirsane::TextBlock>();
  emptyText_->SetIsHitTestVisible(false);

  // The map and the street button share the first cell, the button aligned to its start corner.
  // The side pane takes the second column across all three rows.
  Add(map_, 0, 0);
  Add(streetButton_, 0, 0);
  Add(street_, 1, 0);
  Add(emptyText_, 2, 0);
  Add(side_, 0, 1, 3, 1);

  // With a query port the status text starts empty and hidden; without one it shows both
  // sentences, joined by a space.
  if (queries_)
    ShowEmpty("");
  else
    ShowEmpty(std::string(NoLayersSentence) + " " + NoPlacesSentence);
  // Subscribing last means the handlers find their widgets in place, and events raised during the
  // setup above do not reach them.
  Wire();
}

MapPage::~MapPage() = default;

void MapPage::BuildLayers() {
  // Picks the source for a layer: an empty one without queries, otherwise whatever make builds. It
  // calls make at once and does not keep it, which is why the callers' lambdas can capture locals
  // such as roadClass by reference.
  auto source = [this](auto make) -> std::shared_ptr<IMapFeatures> {
    CheckDrawThread();
    if (!queries_) return EmptyMapPageSource();
    return make();
  };
  auto& layers = map_->Layers();

  counties_ = std::make_shared<PolygonLayer>(
      "counties", source([&] { return std::make_shared<CountyFeatures>(queries_); }));
  // MapContract::Layer throws for an id the contract lacks, so building the page depends on the
  // contract having "counties", "zcta", "places", "terminals" and "ports". The other fixed layers
  // carry their labels here.
  counties_->Label = MapContract::Layer("counties").Label;
  counties_->Source = "US Census Bureau TIGER";
  // Counties serve as background: they cannot be selected and follow the basemap's opacity.
  counties_->IsSelectable = false;
  counties_->UsesBasemapOpacity = true;
  layers.push_back(counties_);

  water_ = std::make_shared<PolygonLayer>("water",
                                          source([&] { return std::make_shared<WaterFeatures>(queries_); }));
  water_->Label = "Water";
  water_->Source = "US Census Bureau TIGER";
  water_->One = "water body";
  water_->Many = "water bodies";
  water_->MinZoom = 9;
  water_->LabelMinZoom = 11;
  water_->Style = {MapTone::Water, 1.0f, MapTone::None, 1.0f, 0.0f, nullptr, false};
  water_->Legend = {{MapLegendGlyph::Swatch, MapTone::Water, "Lakes, rivers, bays and canals, from zoom 9"}};
  layers.push_back(water_);

  states_ = std::make_shared<PolygonLayer>("states",
                                           source([&] { return std::make_shared<StateFeatures>(queries_); }));
  states_->Label = "States";
  states_->Source = "US Census Bureau TIGER";
  states_->One = "state";
  states_->Many = "states";
  states_->LabelMinZoom = 4;
  // The reverse of the water style: no fill and a muted line, so only the outline is drawn and the
  // area inside stays uncovered.
  states_->Style = {MapTone::None, 1.0f, MapTone::TextMuted, 0.9f, 1.4f, nullptr, false};
  states_->Legend = {{MapLegendGlyph::Line, MapTone::TextMuted, "State line · name at the centre"}};
  layers.push_back(states_);

  postal_ = std::make_shared<PolygonLayer>(
      "postal", source([&] { return std::make_shared<PostalCodeFeatures>(queries_); }));
  postal_->Label = "Postal codes";
  postal_->Source = "TIGER ZCTA5";
  postal_->One = "postal code";
  postal_->Many = "postal codes";
  postal_->MinZoom = 9;
  postal_->LabelMinZoom = 12;
  postal_->Style = {MapTone::None, 1.0f, MapTone::TextMuted, 0.7f, 0.8f, tirsane::maps::MakeDash({3, 3}),
                    false};
  postal_->Legend = {{MapLegendGlyph::DottedLine, MapTone::TextMuted, "ZCTA boundary · code from zoom 12"}};
  layers.push_back(postal_);

  buildings_ = std::make_shared<PolygonLayer>(
      "buildings", source([&] { return std::make_shared<BuildingFeatures>(queries_); }));
  buildings_->Label = "Buildings";
  buildings_->Source = "FEMA USA Structures";
  buildings_->One = "building";
  buildings_->Many = "buildings";
  buildings_->MinZoom = 15;
  buildings_->Style = {MapTone::Border, 0.85f, MapTone::TextDisabled, 0.6f, 0.5f, nullptr, false};
  // A second style beside the normal one, without a fill and with the outline in the text tone.
  buildings_->ImageryStyle = PolygonStyle{MapTone::None, 1.0f, MapTone::Text, 0.5f, 0.5f, nullptr, false};
  buildings_->Legend = {
      {MapLegendGlyph::Swatch, MapTone::Border, "Footprint · height in the tooltip, from zoom 15"}};
  layers.push_back(buildings_);

  struct RoadRow {
    const char* Class;
    const char* Title;
    const char* Legend;
  };
  // Streets are added first and highways last, while BuildPanel lists them the other way round.
  // The class word is also the key in roads_, and BuildPanel fetches all three with at(), which
  // throws if a key is renamed here alone.
  for (const RoadRow& row :
       {RoadRow{"local", "Streets", "Local roads, from zoom 13"},
        RoadRow{"secondary", "Major roads", "US and state highways, arterials, from zoom 10"},
        RoadRow{"primary", "Highways", "Interstates and expressways, from zoom 7"}}) {
    const std::string roadClass = row.Class;
    // One style value goes to the feature source, the layer and the legend's stroke tone, so the
    // legend keeps the colour of the drawn roads.
    const auto style = TigerRoadFeatures::StyleFor(roadClass);
    auto layer = std::make_shared<LineLayer>(
        "road_" + roadClass,
        source([&] { return std::make_shared<TigerRoadFeatures>(queries_, roadClass, style); }));
    layer->Label = row.Title;
    layer->Source = "US Census Bureau TIGER";
    layer->One = "road";
    layer->Many = "roads";
    layer->MinZoom = TigerRoadFeatures::MinZoomFor(roadClass);
    layer->LabelMinZoom = TigerRoadFeatures::LabelMinZoomFor(roadClass);
    layer->Style = style;
    layer->Legend = {{MapLegendGlyph::Line, style.Stroke, row.Legend}};
    roads_[roadClass] = layer;
    layers.push_back(layer);
  }

  // Kept as a member of its own type besides being the layer's source. It stays null without
  // queries, so code that uses it has to test it first.
  if (queries_) zoneCells_ = std::make_shared<ZoneCellFeatures>(queries_);
  zoneCellLayer_ = std::make_shared<PolygonLayer>(
      "zcta", zoneCells_ ? std::static_pointer_cast<IMapFeatures>(zoneCells_) : EmptyMapPageSource());
  zoneCellLayer_->Label = MapContract::Layer("zcta").Label;
  zoneCellLayer_->Source = "TIGER ZCTA5";
  zoneCellLayer_->One = "zone cell";
  zoneCellLayer_->Many = "zone cells";
  zoneCellLayer_->MinZoom = 8;
  zoneCellLayer_->Legend = {{MapLegendGlyph::Swatch, MapTone::Accent, "Held by a zone"},
                            {MapLegendGlyph::Hatch, MapTone::Accent, "Held by more than one zone"}};
  layers.push_back(zoneCellLayer_);

  // Called at this point because it appends to the same layer list: the truck layers come after
  // the zone cells and before the cities, terminals and ports.
  BuildTruckLayers();

  // Cities, terminals and ports start with empty sources even when there is a query port, unlike
  // the layers above. The label of "cities" comes from the contract's "places" layer.
  cities_ = std::make_shared<PointLayer>("cities", EmptyMapPageSource());
  cities_->Label = MapContract::Layer("places").Label;
  cities_->Source = "census places";
  cities_->MinZoom = 8;
  cities_->LabelMinZoom = 9;
  cities_->PinRadius = 4.5f;
  layers.push_back(cities_);

  terminals_ = std::make_shared<PointLayer>("terminals", EmptyMapPageSource());
  terminals_->Label = MapContract::Layer("terminals").Label;
  terminals_->Source = "SMDG";
  terminals_->LabelMinZoom = 10;
  terminals_->PinRadius = 5;
  layers.push_back(terminals_);

  ports_ = std::make_shared<PointLayer>("ports", EmptyMapPageSource());
  ports_->Label = MapContract::Layer("ports").Label;
  ports_->Source = "UN/LOCODE";
  ports_->PinRadius = 4.5f;
  layers.push_back(ports_);
}

// The truck layers of the map's vocabulary, hidden until the panel shows them.
void MapPage::BuildTruckLayers() {
  // The vocabulary id ties the parts together: it selects the form, names the map layer and is the
  // key under which BuildPanel finds the layer again.
  for (const MapLayerVocabulary& entry : MapLayerVocabulary::Layers()) {
    const TruckLayerForm form = TruckLayerFormOf(entry.Id);
    std::shared_ptr<IMapFeatures> features = EmptyMapPageSource();
    if (queries_)
      features = std::make_shared<RoadLayerFeatures>(queries_, entry.Kind, form.Dash, form.MinZoom,
                                                     form.Shape, form.Tone);
    std::shared_ptr<MapLayer> layer;
    if (form.Line) {
      layer = std::make_shared<LineLayer>(entry.Id, features);
    } else {
      auto points = std::make_shared<PointLayer>(entry.Id, features);
      // Label and pin settings belong to PointLayer, so they are set before the pointer is widened
      // to MapLayer; the settings after the branch are common to both forms.
      points->ShowLabels = true;
      points->PinRadius = form.Radius;
      points->LabelMinZoom = form.LabelMinZoom;
      layer = points;
    }
    layer->Label = entry.Label;
    layer->Source = entry.SourceName;
    layer->One = entry.One;
    layer->Many = entry.Many;
    layer->MinZoom = form.MinZoom;
    layer->Legend = entry.Legend;
    layer->IsVisible = false;
    // Holds one layer per id, so ids are expected to be unique in the contract; the panel switches
    // the layer stored here.
    truckLayers_[entry.Id] = layer;
    map_->Layers().push_back(layer);
  }
}

void MapPage::BuildPanel(const HaulvaneMapTiles& tiles) {
  layerPanel_->SetMap(map_);
  layerPanel_->SetCollapseBelowWidth(900);
  layerPanel_->AddSection("Boundaries", {states_, postal_});
  layerPanel_->AddSection("Roads", {roads_.at("primary"), roads_.at("secondary"), roads_.at("local")});
  layerPanel_->AddSection("Water", {water_});
  layerPanel_->AddSection("Buildings", {buildings_});
  auto cities = layerPanel_->AddSection(cities_->Label.value_or(""), {cities_});
  // The option reads and writes ShowLabels on the layer itself, so there is no second copy of the
  // setting to keep in step. Both callbacks capture this and check the thread before touching the
  // layer.
  cityNames_ = layerPanel_->AddOption(
      cities, "City names",
      [this] {
        CheckDrawThread();
        return cities_->ShowLabels;
      },
      [this](bool on) {
        CheckDrawThread();
        cities_->ShowLabels = on;
      });
  for (const auto& [title, keys] : MapLayerVocabulary::Sections()) {
    std::vector<std::shared_ptr<MapLayer>> layers;
    for (const auto& key : keys) {
      // A section in the contract needs all its layers switchable there too. If "Rail" is listed
      // but the "rail" layer has Toggle false, truckLayers_ has no such key, and the exception
      // below leaves through the constructor.
      auto found = truckLayers_.find(key);
      if (found == truckLayers_.end())
        throw base::KeyNotFoundException("The map has no switchable layer '" + key + "' for the section '" +
                                         title + "'.");
      layers.push_back(found->second);
    }
    layerPanel_->AddSection(title, layers);
  }
  layerPanel_->AddBasemapSection(nullptr, tiles.Aerials, "Base imagery");
}

// The handlers capture this, so the widgets must not raise these events once the page is gone.
void MapPage::Wire() {
  streetButton_->Clicked.Subscribe([this] {
    if (streetOpen_)
      CloseStreet();
    else
      OpenStreet();
  });
  map_->Clicked.Subscribe([this](tirsane::maps::GeoPoint point) {
    // Map clicks move the street view's position only while it is open; at other times this
    // handler ignores them.
    if (streetOpen_) MoveEye(point);
  });
  street_->ViewChanged.Subscribe([this](const tirsane::maps::StreetCamera&) { OnStreetViewChanged(); });
  map_->SelectionChanged.Subscribe([this](const std::optional<tirsane::maps::MapFeatureRef>& reference) {
    OnSelectionChanged(reference);
  });
}

// Sets text and visibility together, so empty text also hides the block; calling it with "" is how
// the message is cleared.
void MapPage::ShowEmpty(const std::string& text) {
  emptyText_->SetText(text);
  emptyText_->SetIsVisible(!text.empty());
}

}  // namespace modules::haulvane
