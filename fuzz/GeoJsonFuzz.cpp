// Parses arbitrary bytes as a GeoJSON geometry: every fault must be an ArgumentException or a
// FormatException, and a parsed shape must hold what its type says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Exceptions.h"
#include "tirsane/maps/GeoJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const tirsane::maps::GeoShape shape = tirsane::maps::GeoJson::Parse(text);
    const bool points = shape.Type() == "Point" || shape.Type() == "MultiPoint";
    const bool lines = shape.Type() == "LineString" || shape.Type() == "MultiLineString";
    const bool polygons = shape.Type() == "Polygon" || shape.Type() == "MultiPolygon";
    if (!points && !shape.Points()->empty()) std::abort();
    if (!lines && !shape.Lines()->empty()) std::abort();
    if (!polygons && !shape.Polygons()->empty()) std::abort();
    if (shape.Type() == "Point" && shape.Points()->size() != 1) std::abort();
    (void)shape.Bounds();
  } catch (const base::FormatException&) {
  } catch (const base::ArgumentException&) {
  }
  return 0;
}
