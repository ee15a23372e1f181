/*
 * Feeds the map page through awaitable reads of three shapes: whole-map reads that take no key, a
 * lookup of one feature by kind and id, and layer reads bounded by a viewport and a zoom. The
 * viewport and zoom travel with each layer call, since the interface remembers no current view. A
 * caller that pans or zooms therefore has to ask again with the new values.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "application/relay/GeometryRecords.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "modules/haulvane/contracts/map/MapSelection.h"
#include "modules/haulvane/contracts/map/ZoneHolding.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/contracts/rows/MapReach.h"

namespace modules::haulvane {

// The reads of the map page and its layers: the reach and the pins, the description of a selected feature,
// the geometries inside a viewport, the roads of one class, the zone holdings and the features of one
// road-feature layer.
class IMapQueries {
 public:
  virtual ~IMapQueries() = default;
  // Reach and pins arrive as separate optionals, so either can be absent while the other is
  // present, and each needs its own test.
  virtual base::Task<std::optional<MapReach>> ReachAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<MapPins>> PinsAsync(base::CancellationToken cancellation = {}) = 0;
  // The feature is named by two nullable texts, kind first and id second. The compiler cannot
  // detect a swap.
  virtual base::Task<std::optional<MapSelection>> DescribeAsync(
      base::wire::NullableText kind, base::wire::NullableText id,
      base::CancellationToken cancellation = {}) = 0;
  // The viewport is optional, so an implementation must decide what an absent one yields. The zoom
  // is a signed 32-bit whole number: fractional levels cannot be expressed, and the type does not
  // rule out negative ones.
  virtual base::Task<base::wire::RecordList<application::GeometryFeature>> StatesAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<application::GeometryFeature>> CountiesAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<application::GeometryFeature>> BuildingsAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) = 0;
  // Unlike the neighbouring geometry reads, this one also needs a road class, placed before the
  // viewport, so one call covers a single class and several classes take several calls.
  virtual base::Task<base::wire::RecordList<application::GeometryFeature>> RoadsAsync(
      base::wire::NullableText roadClass, std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<application::GeometryFeature>> WaterAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<application::GeometryFeature>> ZctasAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) = 0;
  // The result is a map of lists, so a caller has two cases to handle: a key that is missing and a
  // key whose list is empty. There is no viewport, so the request cannot be narrowed to the
  // visible area.
  virtual base::Task<base::wire::Map<base::wire::RecordList<ZoneHolding>>> ZoneHoldingsAsync(
      base::CancellationToken cancellation = {}) = 0;
  // Answers with road features instead of the general geometry features, so its result cannot go
  // straight into code written for the reads above. The kind is free text and selects the layer.
  virtual base::Task<base::wire::RecordList<RoadFeature>> RoadLayerAsync(
      base::wire::NullableText kind, std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
