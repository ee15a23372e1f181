#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "modules/chat/contracts/WorkflowPortRef.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace modules::chat {

class WorkflowGraph;
class WorkflowGraphNode;

// The geometry of the workflow designer, in content coordinates (logical pixels at zoom 1, y down):
// card sizes, port positions, the curve of a connection and its sampled polyline, picking distances
// and the arrowhead. The canvas hits, draws and snaps only through these, so a step looks and picks
// the same everywhere.
class WorkflowNodeMetrics {
 public:
  static constexpr float CardWidth = 140;
  // Points a connection's polyline is sampled with, less one.
  static constexpr int EdgeSegments = 24;

  struct Arrowhead {
    tirsane::gfx::Point Direction;  // unit vector along the last segment
    tirsane::gfx::Point Tip;
  };

  // The height a side with that many ports needs: 54 up to one port, else (ports + 1) × 22.
  static float HeightFor(std::int32_t ports);
  static tirsane::gfx::Rect RectOf(tirsane::gfx::Point topLeft, std::int32_t inPorts, std::int32_t outPorts);
  // Inputs on the left edge, outputs on the right, spread evenly; any index is taken. Throws
  // ArgumentOutOfRangeException when the count is not positive.
  static tirsane::gfx::Point PortCentre(const tirsane::gfx::Rect& card, WorkflowPortSide side,
                                        std::int32_t index, std::int32_t count);
  // The horizontal reach of both control points: half the span within 40..160, and at least the
  // vertical distance / 4 + 180 when the connection runs backwards, so it bows out around the cards.
  static float ControlOffset(tirsane::gfx::Point start, tirsane::gfx::Point end);
  static tirsane::gfx::Path EdgePath(tirsane::gfx::Point start, tirsane::gfx::Point end);
  // The part of that curve from parameter `from` to `to` (0 to 1), itself one cubic.
  static tirsane::gfx::Path EdgePath(tirsane::gfx::Point start, tirsane::gfx::Point end, float from,
                                     float to);
  // The parameters between which the curve sampled evenly as `points` (EdgePolyline's, its ends
  // included) may cross `view`; none when no part of it can.
  static std::optional<std::pair<float, float>> StretchIn(std::span<const tirsane::gfx::Point> points,
                                                          const tirsane::gfx::Rect& view);
  // segments + 1 points along the same curve, both ends included; fewer than one segment counts as one.
  static std::vector<tirsane::gfx::Point> EdgePolyline(tirsane::gfx::Point start, tirsane::gfx::Point end,
                                                       int segments);
  static float DistanceToSegment(tirsane::gfx::Point a, tirsane::gfx::Point b, tirsane::gfx::Point p);
  // The largest finite float for no points, so nothing is ever within a picking tolerance.
  static float DistanceToPolyline(std::span<const tirsane::gfx::Point> points, tirsane::gfx::Point p);
  static tirsane::gfx::Point PolylineMidpoint(std::span<const tirsane::gfx::Point> points);
  static Arrowhead ArrowheadAt(std::span<const tirsane::gfx::Point> points);

  // The graph read through the geometry above. The graph itself keeps no geometry: the document
  // mapper that builds it stands below the toolkit.
  static tirsane::gfx::Rect RectOf(const WorkflowGraphNode& node);
  // The union of every card; the empty rectangle when there are no steps, whatever the connections.
  static tirsane::gfx::Rect ContentBounds(const WorkflowGraph& graph);
  // The origin for a step the graph does not hold; a side without ports places one port.
  static tirsane::gfx::Point PortCentre(const WorkflowGraph& graph, const WorkflowPortRef& port);
};

}  // namespace modules::chat
