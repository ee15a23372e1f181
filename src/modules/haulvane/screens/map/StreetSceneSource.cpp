/*
 * Builds the street view's scene from port data around one point. It turns the point into a
 * bounding box, loads the buildings first and then the roads class by class, each call starting
 * after the one before it has answered. A missing answer leaves its part of the scene empty, and
 * shapes with too few points are left out.
 */
#include "modules/haulvane/screens/map/StreetSceneSource.h"

#include <array>
#include <string>

#include "base/Exceptions.h"
#include "base/FloatParse.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/screens/map/BuildingFeatures.h"
#include "tirsane/maps/GeoJson.h"
#include "tirsane/maps/StreetView.h"

namespace modules::haulvane {

using tirsane::maps::GeoPoint;
using tirsane::maps::StreetView;

base::Task<StreetScene> StreetSceneSource::LoadAsync(std::shared_ptr<IMapQueries> queries, GeoPoint point,
                                                     base::CancellationToken cancellation) {
  if (!queries) throw base::ArgumentNullException("queries");
  const GeoPoint southWest = StreetView::Offset(point, -RadiusMetres, -RadiusMetres);
  const GeoPoint northEast = StreetView::Offset(point, RadiusMetres, RadiusMetres);
  // Longitude comes before latitude in each pair: west, south, east, north.
  const application::GeoBounds bounds{southWest.Longitude, southWest.Latitude, northEast.Longitude,
                                      northEast.Latitude};
  StreetScene scene;
  scene.At = point;

  auto askingBuildings = queries->BuildingsAsync(bounds, 16, cancellation);
  auto buildings = co_await askingBuildings.ConfigureAwait(false);
  if (buildings)
    for (const auto& record : *buildings) {
      if (!record) continue;
      const auto props = BuildingFeatures::Properties(record->PropertiesJson.value_or(""));
      // Stays empty when the record has no height, so an unknown height is distinct from zero.
      std::optional<double> height;
      if (auto found = BuildingFeatures::Found(props, "height_m"))
        height = base::ParseInvariantDouble(*found);
      const std::string label = BuildingFeatures::AddressOf(props);
      const auto shape = tirsane::maps::GeoJson::Parse(record->GeometryJson.value_or(""));
      const auto& polygons = *shape.Polygons();
      const std::string id = record->Id.value_or("");
      int kept = 0;
      for (const auto& polygon : polygons) {
        if (polygon->empty()) continue;
        // Takes the first ring only, which in GeoJSON is the outer boundary; courtyards and other
        // holes are dropped.
        std::vector<GeoPoint> ring = *polygon->front();
        if (ring.size() < 3) continue;
        // A closed ring repeats its first point; the street view wants each corner once.
        if (ring.size() > 3 && ring.front() == ring.back()) ring.pop_back();
        ++kept;
        // The suffix counts kept polygons, not positions. If "b7" has two polygons and the first
        // has just two points, the second becomes "b7#1"; a record with a single polygon keeps the
        // plain id.
        const std::string buildingId = polygons.size() == 1 ? id : id + "#" + std::to_string(kept);
        scene.Buildings.push_back({buildingId, std::move(ring), height, label});
      }
    }

  // This order is also the order of the lines in the scene: primary, then secondary, then local.
  for (const char* roadClass : {"primary", "secondary", "local"}) {
    auto askingRoads = queries->RoadsAsync(std::string(roadClass), bounds, 16, cancellation);
    auto roads = co_await askingRoads.ConfigureAwait(false);
    if (!roads) continue;
    for (const auto& record : *roads) {
      if (!record) continue;
      const auto shape = tirsane::maps::GeoJson::Parse(record->GeometryJson.value_or(""));
      for (const auto& line : *shape.Lines())
        if (line->size() >= 2) scene.Roads.push_back(*line);
    }
  }
  co_return scene;
}

}  // namespace modules::haulvane
