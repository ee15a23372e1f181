/*
 * Computes the geometry of the workflow graph: card rectangles, port positions, and the curves
 * that join them. Cards are sized from their port counts, ports are spread along the card's sides,
 * and an edge between two port centres is a cubic curve. The curve exists both as a path and as a
 * polyline, and the hit distance, the midpoint and the arrowhead are worked out from polyline
 * points. The functions keep no state, so equal input gives equal results.
 */
#include "modules/chat/screens/WorkflowNodeMetrics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "modules/chat/contracts/WorkflowGraph.h"

namespace modules::chat {

using tirsane::gfx::Point;
using tirsane::gfx::Rect;

namespace {

// Lengths below this are treated as zero: no direction, no fraction along.
constexpr float kNearZero = 0.000001f;

float Length(Point v) {
  return std::sqrt(v.X * v.X + v.Y * v.Y);
}

}  // namespace

float WorkflowNodeMetrics::HeightFor(std::int32_t ports) {
  if (ports <= 1) return 54;
  // Ports are counted with one extra, for the gaps at both ends: two ports give 66, three give 88.
  // The sum is made in 64 bits because the largest port count plus one would overflow 32.
  return std::max(54.0f, static_cast<float>(static_cast<std::int64_t>(ports) + 1) * 22.0f);
}

Rect WorkflowNodeMetrics::RectOf(Point topLeft, std::int32_t inPorts, std::int32_t outPorts) {
  // The side with more ports sets the height for both.
  const float height = std::max(HeightFor(inPorts), HeightFor(outPorts));
  return Rect::FromLTRB(topLeft.X, topLeft.Y, topLeft.X + CardWidth, topLeft.Y + height);
}

Point WorkflowNodeMetrics::PortCentre(const Rect& card, WorkflowPortSide side, std::int32_t index,
                                      std::int32_t count) {
  if (count <= 0)
    throw base::ArgumentOutOfRangeException("count", "A node with no ports has no port centres.");
  const float x = side == WorkflowPortSide::In ? card.Left : card.Right;
  // Count ports leave count + 1 equal gaps, so none sits on a corner. Three ports on a card 88
  // high lie at 22, 44 and 66 below its top. The index is not checked; callers pass 0 to count -
  // 1.
  const float step = (card.Bottom - card.Top) / (static_cast<float>(count) + 1);
  return {x, card.Top + (static_cast<float>(index) + 1) * step};
}

float WorkflowNodeMetrics::ControlOffset(Point start, Point end) {
  // Half the horizontal distance, held between 40 and 160: ends 200 apart give 100, and ends 20
  // apart still bend with 40.
  float d = std::fabs(end.X - start.X) * 0.5f;
  // Written out rather than std::clamp so that NaN stays NaN instead of depending on argument order.
  if (d < 40) d = 40;
  if (d > 160) d = 160;
  // An edge that runs backwards needs a wider loop to get round the cards. From (0, 0) to (-100,
  // 200) the result is 200 * 0.25 + 180 = 230 instead of 50.
  if (end.X < start.X) d = std::max(d, std::fabs(end.Y - start.Y) * 0.25f + 180);
  return d;
}

tirsane::gfx::Path WorkflowNodeMetrics::EdgePath(Point start, Point end) {
  const float d = ControlOffset(start, end);
  tirsane::gfx::Path path;
  path.MoveTo(start.X, start.Y);
  // Both control points lie level with their ends, so the curve leaves start to the right and
  // reaches end from the left.
  path.CubicTo(start.X + d, start.Y, end.X - d, end.Y, end.X, end.Y);
  return path;
}

std::vector<Point> WorkflowNodeMetrics::EdgePolyline(Point start, Point end, int segments) {
  const int n = std::max(1, segments);
  // The same offset and control points as EdgePath, which keeps picking in line with the drawn
  // curve. Change the two together.
  const float d = ControlOffset(start, end);
  const Point c1{start.X + d, start.Y};
  const Point c2{end.X - d, end.Y};
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) {
    // The ends are exact, not a sum that rounds near them.
    if (k == 0) {
      points.push_back(start);
      continue;
    }
    if (k == n) {
      points.push_back(end);
      continue;
    }
    const float t = static_cast<float>(k) / static_cast<float>(n);
    const float u = 1 - t;
    // The cubic Bézier weights, which add up to 1: halfway they are 0.125, 0.375, 0.375 and 0.125.
    const float a = u * u * u;
    const float b = 3 * u * u * t;
    const float c = 3 * u * t * t;
    const float e = t * t * t;
    points.push_back(
        {a * start.X + b * c1.X + c * c2.X + e * end.X, a * start.Y + b * c1.Y + c * c2.Y + e * end.Y});
  }
  return points;
}

float WorkflowNodeMetrics::DistanceToSegment(Point a, Point b, Point p) {
  const Point d = b - a;
  const float lengthSquared = d.X * d.X + d.Y * d.Y;
  // The threshold is compared with the squared length, so segments up to 0.001 long count as a
  // point. This also keeps the division below away from zero.
  if (lengthSquared <= kNearZero) return Length(p - a);
  float t = ((p.X - a.X) * d.X + (p.Y - a.Y) * d.Y) / lengthSquared;
  // Holds the nearest point within the segment. For (0, 0) to (10, 0) and p = (13, 4), t = 1.3
  // becomes 1 and the distance is 5.
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  return Length(p - (a + d * t));
}

float WorkflowNodeMetrics::DistanceToPolyline(std::span<const Point> points, Point p) {
  // No points means no curve to hit, so the answer is larger than any usual pick tolerance.
  if (points.empty()) return std::numeric_limits<float>::max();
  if (points.size() == 1) return Length(p - points[0]);
  // std::min returns its first argument when the comparison with NaN fails, so best has to stay
  // first below.
  float best = std::numeric_limits<float>::max();
  // A NaN distance (a curve through NaN) never wins, so such a curve is never picked.
  for (std::size_t i = 1; i < points.size(); ++i)
    best = std::min(best, DistanceToSegment(points[i - 1], points[i], p));
  return best;
}

// The middle by length walked, not by point count. With segments of 2 and 6 the half is 4, which
// lies (4 - 2) / 6, a third of the way, along the second.
Point WorkflowNodeMetrics::PolylineMidpoint(std::span<const Point> points) {
  if (points.empty()) return {};
  if (points.size() == 1) return points[0];
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) total += Length(points[i] - points[i - 1]);
  const float half = total * 0.5f;
  float walked = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = Length(points[i] - points[i - 1]);
    if (walked + length >= half) {
      // When all points coincide, the first segment already satisfies the test with length 0; f is
      // then 0 rather than 0 / 0.
      const float f = length <= kNearZero ? 0 : (half - walked) / length;
      return points[i - 1] + (points[i] - points[i - 1]) * f;
    }
    walked += length;
  }
  // Reached when no comparison held, as with NaN lengths.
  return points.back();
}

WorkflowNodeMetrics::Arrowhead WorkflowNodeMetrics::ArrowheadAt(std::span<const Point> points) {
  // With no direction to read, here or when the last two points coincide, the arrow points right.
  if (points.size() < 2) return {{1, 0}, points.empty() ? Point{} : points[0]};
  const Point tip = points.back();
  // The last segment stands for the curve's direction at its end, so more segments give a truer
  // arrow.
  const Point along = tip - points[points.size() - 2];
  const float length = Length(along);
  if (length <= kNearZero) return {{1, 0}, tip};
  return {along * (1 / length), tip};
}

Rect WorkflowNodeMetrics::RectOf(const WorkflowGraphNode& node) {
  return RectOf({node.X, node.Y}, node.InPortCount, node.OutPortCount);
}

Rect WorkflowNodeMetrics::ContentBounds(const WorkflowGraph& graph) {
  Rect bounds;
  // Union skips empty rectangles, and a card at a NaN or infinite position is one: it cannot stretch
  // the bounds a fit to view works from.
  for (const auto& node : graph.Nodes) bounds = bounds.Union(RectOf(*node));
  return bounds;
}

Point WorkflowNodeMetrics::PortCentre(const WorkflowGraph& graph, const WorkflowPortRef& port) {
  const auto node = graph.Node(port.NodeId);
  if (!node) return {};
  // Only the side the port is on decides the spacing, while the card's height comes from both
  // sides.
  const std::int32_t count = port.Side == WorkflowPortSide::Out ? node->OutPortCount : node->InPortCount;
  // A count of at least 1 keeps the other overload from throwing when that side has no ports: port
  // 0 then sits halfway down the edge.
  return PortCentre(RectOf(*node), port.Side, port.Index, std::max<std::int32_t>(1, count));
}

}  // namespace modules::chat
