#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/maps/IMapFeatures.h"

namespace tirsane::maps {

class MapLayer;

// One ring of a projected polygon: where its points end, and whether a nonzero fill takes them backwards,
// so that filled together with other polygons the rings still cover what an even-odd fill of the polygon
// alone covers (outer rings one way, holes the other).
struct ProjectedRing {
  std::uint32_t End = 0;
  bool ReversedForFill = false;
};

// A feature's shape at one zoom, in layer space.
struct ProjectedShape {
  // Of every vertex, before any was dropped.
  gfx::Rect Box;
  // A polygon's rings one after another, a polyline's points, or a pin's place. A vertex within half a
  // pixel of the one kept before it is dropped; a ring or a polyline keeps its last.
  std::vector<gfx::Point> Points;
  std::vector<ProjectedRing> Rings;
  // Too many rings to work out their nesting: filled even-odd on its own.
  bool FillsAlone = false;
  // A polyline's longest segment over all its vertices, the first of equal ones: where its label sits.
  gfx::Point LongestFrom;
  gfx::Point LongestTo;
  float Longest = 0;
};

// The map's features projected once per zoom into layer space: Web Mercator pixels at that zoom less an
// origin near the view. A pan then moves every shape by one translation, which the canvas applies, and
// only the features new to the view are projected. Main thread only.
class ProjectedFeatures {
 public:
  // Past this many pixels between the view's centre and the origin, the origin moves to the centre, so
  // layer coordinates near the view keep a float's precision.
  static constexpr double OriginReach = 8192;

  ProjectedFeatures();
  ~ProjectedFeatures();

  // Starts a frame at `zoom` with the view's centre at (centreX, centreY) world pixels. A new zoom or a
  // moved origin drops every shape.
  void BeginFrame(double zoom, double centreX, double centreY);
  // What to add to layer coordinates for world pixels less the centre's.
  std::pair<double, double> OriginFromCentre() const { return {originX_ - centreX_, originY_ - centreY_}; }
  // The shapes of the layer's features, in their order (an empty shape for a feature of no known kind);
  // valid until the next call for the layer.
  const std::vector<const ProjectedShape*>& ShapesOf(const MapLayer& layer, const MapFeatures& features);
  // Forgets the layers not asked for since BeginFrame.
  void EndFrame();

  // Whether `box` grown by `reach` on every side meets `view` (touching counts); never for NaN edges.
  static bool Meets(const gfx::Rect& box, const gfx::Rect& view, float reach) {
    return box.Left - reach <= view.Right && view.Left <= box.Right + reach &&
           box.Top - reach <= view.Bottom && view.Top <= box.Bottom + reach;
  }
  static ProjectedShape Project(const MapFeature& feature, double zoom, double originX, double originY);

 private:
  struct KeptShape {
    std::shared_ptr<const MapFeature> Feature;
    ProjectedShape Shape;
    std::uint64_t Seen = 0;
  };
  struct Layer {
    std::uint64_t Epoch = 0;
    bool Used = false;
    // The list the shapes were last given for, and the shapes in its order.
    MapFeatures Features;
    std::vector<const ProjectedShape*> Shapes;
    std::unordered_map<const MapFeature*, KeptShape> Kept;
    std::uint64_t Generation = 0;
  };

  double zoom_ = 0;
  double originX_ = 0;
  double originY_ = 0;
  double centreX_ = 0;
  double centreY_ = 0;
  bool started_ = false;
  std::uint64_t epoch_ = 0;
  std::unordered_map<const MapLayer*, Layer> layers_;
};

}  // namespace tirsane::maps
