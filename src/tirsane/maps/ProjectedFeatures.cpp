/*
 * Projects geographic features to float pixel points around a nearby origin and caches the shapes
 * per layer. A frame runs BeginFrame, then ShapesOf for each layer drawn, then EndFrame, which
 * forgets the layers not asked for. A new zoom or a centre too far from the origin starts a new
 * epoch, and each layer drops its shapes when it next sees that the epoch has moved on. Within an
 * epoch a pan reuses the shapes as they are.
 */
#include "tirsane/maps/ProjectedFeatures.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/maps/WebMercator.h"

namespace tirsane::maps {
namespace {

// Vertices closer than this (half a pixel, squared) to the last one kept add nothing a stroke or a fill
// could show.
constexpr float kDropWithin = 0.25f;
// Working out the nesting of n rings takes n² point-in-ring tests.
constexpr size_t kMostNestedRings = 32;

// Stands in for null features, so shapes and features keep the same indexes.
const ProjectedShape& NoShape() {
  static const ProjectedShape empty;
  return empty;
}

struct Projector {
  double Zoom;
  double OriginX;
  double OriginY;
  gfx::Rect Box{};
  bool Any = false;

  gfx::Point operator()(const GeoPoint& point) {
    const auto [x, y] = WebMercator::Project(point, Zoom);
    // Subtracting in double comes first: near 100,000,000 floats lie 8 apart, so 100,000,003.25
    // less an origin of 100,000,000 gives 3.25 only this way.
    const gfx::Point at{static_cast<float>(x - OriginX), static_cast<float>(y - OriginY)};
    if (!Any) {
      Box = {at.X, at.Y, at.X, at.Y};
      Any = true;
    } else {
      Box.Left = std::min(Box.Left, at.X), Box.Top = std::min(Box.Top, at.Y);
      Box.Right = std::max(Box.Right, at.X), Box.Bottom = std::max(Box.Bottom, at.Y);
    }
    return at;
  }
};

float DistanceSquared(gfx::Point a, gfx::Point b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y;
  return dx * dx + dy * dy;
}

// Appends the projected run to `out` without the vertices that fall within half a pixel of the last kept
// one; the first and the last are always kept.
void AppendThinned(std::vector<gfx::Point>& out, std::span<const gfx::Point> run) {
  if (run.empty()) return;
  out.push_back(run.front());
  // Measuring from the last kept vertex lets small steps add up: at x = 0, 0.3, 0.6 and 5, 0.3
  // goes (0.09) but 0.6 stays (0.36).
  for (size_t i = 1; i + 1 < run.size(); ++i)
    if (!(DistanceSquared(run[i], out.back()) < kDropWithin)) out.push_back(run[i]);
  if (run.size() > 1) out.push_back(run.back());
}

// Shoelace sum whose sign tells the winding: (0,0), (2,0), (2,2), (0,2) gives 4, and the reverse
// order -4.
double SignedArea(std::span<const gfx::Point> ring) {
  double sum = 0;
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    const gfx::Point a = ring[i], b = ring[(i + 1) % n];
    sum += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
  }
  return sum / 2;
}

bool Inside(std::span<const gfx::Point> ring, gfx::Point p) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const gfx::Point a = ring[i], b = ring[j];
    // Counts edges crossed to the right of the point; an odd count is inside. The first test also
    // rules out level edges, which would divide by zero.
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
  }
  return inside;
}

void ProjectPolygon(const PolygonFeature& polygon, Projector& project, ProjectedShape& shape) {
  std::vector<gfx::Point> full;
  for (const PolygonFeature::Ring& ring : polygon.Rings()) {
    if (ring.empty()) continue;
    full.clear();
    for (const GeoPoint& position : ring) full.push_back(project(position));
    const size_t start = shape.Points.size();
    AppendThinned(shape.Points, full);
    // A ring thinned below a triangle is kept whole: a speck still draws as one.
    if (shape.Points.size() - start < 3 && full.size() >= 3) {
      shape.Points.resize(start);
      shape.Points.insert(shape.Points.end(), full.begin(), full.end());
    }
    // Stores the ring's end; its start is the previous ring's end. Empty rings get no entry, so
    // front() below is valid.
    shape.Rings.push_back({static_cast<std::uint32_t>(shape.Points.size()), false});
  }
  const size_t rings = shape.Rings.size();
  if (rings > kMostNestedRings) {
    shape.FillsAlone = true;
    return;
  }
  auto ringAt = [&](size_t i) {
    const size_t begin = i == 0 ? 0 : shape.Rings[i - 1].End;
    return std::span<const gfx::Point>(shape.Points.data() + begin, shape.Rings[i].End - begin);
  };
  for (size_t i = 0; i < rings; ++i) {
    const std::span<const gfx::Point> ring = ringAt(i);
    int depth = 0;
    // Tests just the first vertex, which settles nesting as long as rings do not cross.
    for (size_t j = 0; j < rings; ++j)
      if (j != i && ringAt(j).size() >= 3 && Inside(ringAt(j), ring.front())) ++depth;
    const double area = SignedArea(ring);
    // Even depths should have positive area and odd ones negative, so a hole runs against its
    // outer ring. An outer ring of area -4 is flagged; a hole of -1 inside it is not.
    shape.Rings[i].ReversedForFill = depth % 2 == 0 ? area < 0 : area > 0;
  }
}

void ProjectLine(const LineFeature& line, Projector& project, ProjectedShape& shape) {
  std::vector<gfx::Point> full;
  full.reserve(line.Points().size());
  for (const GeoPoint& position : line.Points()) full.push_back(project(position));
  // Measured before thinning, so the longest segment is one of the line's own. The first wins a
  // tie.
  for (size_t i = 1; i < full.size(); ++i) {
    const float length = std::hypot(full[i].X - full[i - 1].X, full[i].Y - full[i - 1].Y);
    if (length > shape.Longest) {
      shape.Longest = length;
      shape.LongestFrom = full[i - 1];
      shape.LongestTo = full[i];
    }
  }
  AppendThinned(shape.Points, full);
}

}  // namespace

ProjectedFeatures::ProjectedFeatures() = default;
ProjectedFeatures::~ProjectedFeatures() = default;

void ProjectedFeatures::BeginFrame(double zoom, double centreX, double centreY) {
  centreX_ = centreX;
  centreY_ = centreY;
  // Written as negated comparisons so that a NaN centre counts as far.
  const bool far =
      !(std::abs(centreX - originX_) <= OriginReach) || !(std::abs(centreY - originY_) <= OriginReach);
  if (!started_ || zoom != zoom_ || far) {
    started_ = true;
    zoom_ = zoom;
    originX_ = std::round(centreX);
    originY_ = std::round(centreY);
    ++epoch_;
  }
  for (auto& [key, layer] : layers_) layer.Used = false;
}

const std::vector<const ProjectedShape*>& ProjectedFeatures::ShapesOf(const MapLayer& key,
                                                                      const MapFeatures& features) {
  Layer& layer = layers_[&key];
  layer.Used = true;
  // Clearing Features as well makes the comparison below fail for a non-empty list, which forces
  // projection.
  if (layer.Epoch != epoch_) {
    layer.Epoch = epoch_;
    layer.Kept.clear();
    layer.Features.clear();
    layer.Shapes.clear();
  }
  if (layer.Features == features) return layer.Shapes;
  ++layer.Generation;
  layer.Shapes.clear();
  layer.Shapes.reserve(features.size());
  for (const auto& feature : features) {
    if (!feature) {
      layer.Shapes.push_back(&NoShape());
      continue;
    }
    // Keyed by address: a feature listed twice shares one shape, and one altered in place keeps
    // its old shape until the epoch changes.
    auto [slot, added] = layer.Kept.try_emplace(feature.get());
    if (added) {
      slot->second.Feature = feature;
      slot->second.Shape = Project(*feature, zoom_, originX_, originY_);
    }
    // Marks the shape as current so the sweep below spares it, as Shapes points into Kept. With
    // 100 features the sweep waits for more than 456 entries.
    slot->second.Seen = layer.Generation;
    layer.Shapes.push_back(&slot->second.Shape);
  }
  layer.Features = features;
  // Features that left the view stay a while, so one that comes straight back is not projected again.
  if (layer.Kept.size() > 2 * features.size() + 256)
    std::erase_if(layer.Kept, [&](const auto& entry) { return entry.second.Seen != layer.Generation; });
  return layer.Shapes;
}

void ProjectedFeatures::EndFrame() {
  // Ends the life of shapes returned earlier for a layer that was not asked for this frame.
  std::erase_if(layers_, [](const auto& entry) { return !entry.second.Used; });
}

ProjectedShape ProjectedFeatures::Project(const MapFeature& feature, double zoom, double originX,
                                          double originY) {
  ProjectedShape shape;
  Projector project{zoom, originX, originY};
  if (const auto* polygon = dynamic_cast<const PolygonFeature*>(&feature)) {
    ProjectPolygon(*polygon, project, shape);
  } else if (const auto* line = dynamic_cast<const LineFeature*>(&feature)) {
    ProjectLine(*line, project, shape);
  } else if (const auto* pin = dynamic_cast<const PointFeature*>(&feature)) {
    shape.Points.push_back(project(pin->Point()));
  }
  // Covers thinned-out vertices too, since the projector widens the box before thinning.
  shape.Box = project.Box;
  return shape;
}

}  // namespace tirsane::maps
