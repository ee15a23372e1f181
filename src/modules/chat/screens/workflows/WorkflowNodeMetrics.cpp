#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"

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
  return std::max(54.0f, static_cast<float>(static_cast<std::int64_t>(ports) + 1) * 22.0f);
}

Rect WorkflowNodeMetrics::RectOf(Point topLeft, std::int32_t inPorts, std::int32_t outPorts) {
  // However many ports a graph says, a card is as tall as the most it shows.
  const float height =
      std::max(HeightFor(WorkflowOrderBound::Shown(inPorts)), HeightFor(WorkflowOrderBound::Shown(outPorts)));
  return Rect::FromLTRB(topLeft.X, topLeft.Y, topLeft.X + CardWidth, topLeft.Y + height);
}

Point WorkflowNodeMetrics::PortCentre(const Rect& card, WorkflowPortSide side, std::int32_t index,
                                      std::int32_t count) {
  if (count <= 0)
    throw base::ArgumentOutOfRangeException("count", "A node with no ports has no port centres.");
  const float x = side == WorkflowPortSide::In ? card.Left : card.Right;
  const float step = (card.Bottom - card.Top) / (static_cast<float>(count) + 1);
  return {x, card.Top + (static_cast<float>(index) + 1) * step};
}

float WorkflowNodeMetrics::ControlOffset(Point start, Point end) {
  float d = std::fabs(end.X - start.X) * 0.5f;
  // Written out rather than std::clamp so that NaN stays NaN instead of depending on argument order.
  if (d < 40) d = 40;
  if (d > 160) d = 160;
  if (end.X < start.X) d = std::max(d, std::fabs(end.Y - start.Y) * 0.25f + 180);
  return d;
}

tirsane::gfx::Path WorkflowNodeMetrics::EdgePath(Point start, Point end) {
  const float d = ControlOffset(start, end);
  tirsane::gfx::Path path;
  path.MoveTo(start.X, start.Y);
  path.CubicTo(start.X + d, start.Y, end.X - d, end.Y, end.X, end.Y);
  return path;
}

tirsane::gfx::Path WorkflowNodeMetrics::EdgePath(Point start, Point end, float from, float to) {
  const float d = ControlOffset(start, end);
  // De Casteljau: the curve cut at `to`, and what is left of it cut again where `from` falls on it.
  const auto cut = [](const std::array<Point, 4>& p, float t) {
    const auto at = [t](Point a, Point b) { return a + (b - a) * t; };
    const Point ab = at(p[0], p[1]), bc = at(p[1], p[2]), cd = at(p[2], p[3]);
    const Point abc = at(ab, bc), bcd = at(bc, cd);
    const Point middle = at(abc, bcd);
    return std::pair{std::array<Point, 4>{p[0], ab, abc, middle},
                     std::array<Point, 4>{middle, bcd, cd, p[3]}};
  };
  const std::array<Point, 4> whole{start, Point{start.X + d, start.Y}, Point{end.X - d, end.Y}, end};
  const std::array<Point, 4> head = to < 1 ? cut(whole, to).first : whole;
  const std::array<Point, 4> part = from > 0 && to > 0 ? cut(head, from / to).second : head;
  tirsane::gfx::Path path;
  path.MoveTo(part[0].X, part[0].Y);
  path.CubicTo(part[1].X, part[1].Y, part[2].X, part[2].Y, part[3].X, part[3].Y);
  return path;
}

std::optional<std::pair<float, float>> WorkflowNodeMetrics::StretchIn(std::span<const Point> points,
                                                                      const Rect& view) {
  if (points.size() < 2) return std::nullopt;
  const auto n = static_cast<float>(points.size() - 1);
  const Point start = points.front();
  const Point end = points.back();
  const float d = ControlOffset(start, end);
  const Point c1{start.X + d, start.Y};
  const Point c2{end.X - d, end.Y};
  // Between two samples the curve strays from their chord by at most an eighth of the largest second
  // derivative over the squared number of segments, and that is at most six times the longer of the
  // control polygon's two second differences.
  const float bend = std::max(Length(c2 - c1 * 2 + start), Length(end - c2 * 2 + c1));
  const float margin = 0.75f * bend / (n * n) + 1;
  std::optional<std::size_t> first;
  std::size_t last = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point a = points[i - 1];
    const Point b = points[i];
    const bool meets = std::min(a.X, b.X) - margin <= view.Right &&
                       std::max(a.X, b.X) + margin >= view.Left &&
                       std::min(a.Y, b.Y) - margin <= view.Bottom && std::max(a.Y, b.Y) + margin >= view.Top;
    if (!meets) continue;
    if (!first) first = i - 1;
    last = i;
  }
  if (!first) return std::nullopt;
  return std::pair{static_cast<float>(*first) / n, static_cast<float>(last) / n};
}

std::vector<Point> WorkflowNodeMetrics::EdgePolyline(Point start, Point end, int segments) {
  const int n = std::max(1, segments);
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
  if (lengthSquared <= kNearZero) return Length(p - a);
  float t = ((p.X - a.X) * d.X + (p.Y - a.Y) * d.Y) / lengthSquared;
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  return Length(p - (a + d * t));
}

float WorkflowNodeMetrics::DistanceToPolyline(std::span<const Point> points, Point p) {
  if (points.empty()) return std::numeric_limits<float>::max();
  if (points.size() == 1) return Length(p - points[0]);
  float best = std::numeric_limits<float>::max();
  // A NaN distance (a curve through NaN) never wins, so such a curve is never picked.
  for (std::size_t i = 1; i < points.size(); ++i)
    best = std::min(best, DistanceToSegment(points[i - 1], points[i], p));
  return best;
}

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
      const float f = length <= kNearZero ? 0 : (half - walked) / length;
      return points[i - 1] + (points[i] - points[i - 1]) * f;
    }
    walked += length;
  }
  return points.back();
}

WorkflowNodeMetrics::Arrowhead WorkflowNodeMetrics::ArrowheadAt(std::span<const Point> points) {
  if (points.size() < 2) return {{1, 0}, points.empty() ? Point{} : points[0]};
  const Point tip = points.back();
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
  const std::int32_t count = port.Side == WorkflowPortSide::Out ? node->OutPortCount : node->InPortCount;
  return PortCentre(RectOf(*node), port.Side, port.Index,
                    std::max<std::int32_t>(1, WorkflowOrderBound::Shown(count)));
}

}  // namespace modules::chat
