/*
 * Checks the static geometry behind a drawn workflow graph against worked numbers. Port counts
 * give a card its height, the card gives the port centres, and two centres give a cubic whose
 * control points ControlOffset pushes sideways. EdgePolyline samples that cubic, and distances,
 * midpoint, arrowhead and the stretch in view are taken from such point lists. Near compares
 * results that may be rounded or not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Point;
using tirsane::gfx::Rect;
using M = WorkflowNodeMetrics;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Equal within a float's rounding, NaN equal to NaN.
bool Near(float a, float b) {
  // NaN is unequal even to itself, so it has to be handled before any comparison.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // Infinity minus infinity is NaN, which would fail the tolerance test below; plain equality also
  // keeps plus and minus infinity apart.
  if (std::isinf(a) || std::isinf(b)) return a == b;
  return std::fabs(a - b) <= 0.001f;
}

std::string Show(Point p) {
  return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")";
}

std::string Show(const Rect& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + ")";
}

TEST(WorkflowNodeMetricsTest, SideHeightsAndCards) {
  // The heights follow 22 * (ports + 1) with a floor of 54: one port gives 44, raised to 54, and
  // three give 88. The INT32_MAX row expects 22 * 2^31, so adding 1 must not overflow an int.
  for (auto [ports, height] : std::vector<std::pair<int, float>>{
           {-3, 54}, {0, 54}, {1, 54}, {2, 66}, {3, 88}, {4, 110}, {INT32_MAX, 47244640256.0f}}) {
    EXPECT_EQ(M::HeightFor(ports), height) << ports;
  }
  struct Row {
    const char* Name;
    Point TopLeft;
    int In, Out;
    Rect Card;
  };
  // A card is 140 wide and as tall as its fuller side needs: 3 inputs against 0 outputs give 88.
  const Row rows[] = {
      {"one in, two out", {60, 60}, 1, 2, {60, 60, 200, 126}},
      {"taller input side", {0, 0}, 3, 0, {0, 0, 140, 88}},
      {"negative corner", {-200, -40}, 1, 1, {-200, -40, -60, 14}},
      {"NaN corner", {kNaN, 10}, 1, 1, {kNaN, 10, kNaN, 64}},
      {"infinite corner", {kInf, -kInf}, 1, 1, {kInf, -kInf, kInf, -kInf}},
  };
  for (const Row& row : rows) {
    const Rect card = M::RectOf(row.TopLeft, row.In, row.Out);
    EXPECT_TRUE(Near(card.Left, row.Card.Left) && Near(card.Top, row.Card.Top) &&
                Near(card.Right, row.Card.Right) && Near(card.Bottom, row.Card.Bottom))
        << row.Name << ": " << Show(card);
  }
}

TEST(WorkflowNodeMetricsTest, PortCentresSpreadEvenlyOnTheirEdge) {
  const Rect card{60, 60, 200, 126};
  struct Row {
    WorkflowPortSide Side;
    int Index, Count;
    Point Centre;
  };
  // The centre lies at Top + height * (index + 1) / (count + 1). On this card of height 66, two
  // ports sit at 60 + 22 = 82 and 60 + 44 = 104. An index out of range isn't clamped: 5 of 1 gives
  // 60 + 6 * 33 = 258, below the card.
  const Row rows[] = {
      {WorkflowPortSide::Out, 0, 2, {200, 82}}, {WorkflowPortSide::Out, 1, 2, {200, 104}},
      {WorkflowPortSide::In, 0, 1, {60, 93}},   {WorkflowPortSide::Out, 2, 2, {200, 126}},  // bottom edge
      {WorkflowPortSide::In, -1, 1, {60, 60}},  {WorkflowPortSide::Out, 5, 1, {200, 258}},
  };
  for (const Row& row : rows) {
    const Point centre = M::PortCentre(card, row.Side, row.Index, row.Count);
    EXPECT_TRUE(Near(centre.X, row.Centre.X) && Near(centre.Y, row.Centre.Y))
        << row.Index << "/" << row.Count << ": " << Show(centre);
  }
  // A count of -1 would make the divisor count + 1 zero, and 0 leaves no port to place.
  for (int count : {0, -1}) {
    try {
      M::PortCentre(card, WorkflowPortSide::In, 0, count);
      FAIL() << count;
    } catch (const base::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "count");
      EXPECT_NE(std::string(e.what()).find("A node with no ports has no port centres."), std::string::npos);
    }
  }
}

TEST(WorkflowNodeMetricsTest, ControlOffsets) {
  struct Row {
    const char* Name;
    Point Start, End;
    float Offset;
  };
  // Forward edges keep the offset between 40 and 160. Backward ones ignore the horizontal
  // distance: 10 and 2000 back both give 180, while a drop of 100 adds 25. That part has no cap,
  // so an infinite drop gives infinity.
  const Row rows[] = {
      {"short, raised to 40", {200, 82}, {260, 150}, 40},
      {"long, capped at 160", {200, 82}, {600, 82}, 160},
      {"backwards, bows out", {200, 82}, {60, 182}, 205},
      {"backwards and level", {200, 82}, {190, 82}, 180},
      {"backwards far", {2000, 0}, {0, 0}, 180},
      {"same point", {5, 5}, {5, 5}, 40},
      {"NaN end", {0, 0}, {kNaN, 0}, kNaN},
      {"infinitely far ahead", {0, 0}, {kInf, 0}, 160},
      {"infinitely far behind", {0, 0}, {-kInf, 0}, 180},
      {"infinitely far below, backwards", {0, 0}, {-1, kInf}, kInf},
  };
  for (const Row& row : rows) EXPECT_TRUE(Near(M::ControlOffset(row.Start, row.End), row.Offset)) << row.Name;
}

TEST(WorkflowNodeMetricsTest, PathAndPolylineFollowOneCurve) {
  // An offset of 40 puts the control points at 200 + 40 = 240 and 260 - 40 = 220, each level with
  // its own end.
  const auto path = M::EdgePath({200, 82}, {260, 150});
  ASSERT_EQ(path.Verbs().size(), 2u);
  EXPECT_EQ(path.Verbs()[1], tirsane::gfx::PathVerb::Cubic);
  const std::vector<Point> expected{{200, 82}, {240, 82}, {220, 150}, {260, 150}};
  EXPECT_EQ(path.Points(), expected);

  // 24 segments need 25 points, so index 12 is t = 0.5. There x is (200 + 3 * 240 + 3 * 220 + 260)
  // / 8 = 230 and y is (82 + 3 * 82 + 3 * 150 + 150) / 8 = 116.
  const auto points = M::EdgePolyline({200, 82}, {260, 150}, 24);
  ASSERT_EQ(points.size(), 25u);
  EXPECT_EQ(points.front(), (Point{200, 82}));
  EXPECT_EQ(points.back(), (Point{260, 150}));
  // Halfway along t the curve passes the middle of its symmetric control polygon.
  EXPECT_TRUE(Near(points[12].X, 230) && Near(points[12].Y, 116)) << Show(points[12]);
  // Fewer than one segment counts as one, leaving just the two ends.
  for (int segments : {0, -5}) EXPECT_EQ(M::EdgePolyline({0, 0}, {100, 0}, segments).size(), 2u);
}

// The point at `t` of the cubic whose four points are `p`.
Point CubicAt(const std::vector<Point>& p, float t) {
  // Bernstein weights, which add up to 1. The caller makes sure that p has four points.
  const float u = 1 - t;
  const float w[] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
  Point at{};
  for (int i = 0; i < 4; ++i) at = at + p[static_cast<std::size_t>(i)] * w[i];
  return at;
}

// A connection is stroked over the stretch of its curve that may cross the view: every point of the
// curve inside the view lies within it, and the part drawn is the curve itself there.
TEST(WorkflowNodeMetricsTest, TheStretchInViewHoldsAllOfTheCurveThere) {
  struct Row {
    const char* Name;
    Point Start, End;
    Rect View;
    bool Crosses;
  };
  const Row rows[] = {
      {"a long diagonal through the middle",
       {0, 0},
       {20000, 20000},
       Rect::FromXYWH(9000, 9000, 1000, 700),
       true},
      {"a long backward one at its middle",
       {20000, 100},
       {0, 5000},
       Rect::FromXYWH(9600, 2250, 800, 600),
       true},
      {"a backward one at its turn", {2000, 100}, {0, 5000}, Rect::FromXYWH(-500, 4500, 400, 400), true},
      {"a long flat one in the middle", {0, 0}, {50000, 10}, Rect::FromXYWH(25000, -300, 800, 600), true},
      {"a view its curve leaves at an end", {0, 0}, {3000, 900}, Rect::FromXYWH(2600, 500, 800, 600), true},
      {"wholly in view", {100, 100}, {300, 200}, Rect::FromXYWH(0, 0, 800, 600), true},
      {"clear of the view", {0, 0}, {1000, 0}, Rect::FromXYWH(0, 5000, 800, 600), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    // StretchIn gives the range of t to draw, or nothing when the curve misses the view.
    const auto stretch = M::StretchIn(M::EdgePolyline(row.Start, row.End, M::EdgeSegments), row.View);
    ASSERT_EQ(stretch.has_value(), row.Crosses);
    if (!stretch) continue;
    const auto [from, to] = *stretch;
    constexpr int kDense = 4000;
    const auto dense = M::EdgePolyline(row.Start, row.End, kDense);
    for (int k = 0; k <= kDense; ++k)
      if (row.View.Contains(dense[static_cast<std::size_t>(k)].X, dense[static_cast<std::size_t>(k)].Y)) {
        // Sample k of the polyline stands at t = k / 4000. The stretch may be wider than the part
        // in view, but it must not be narrower.
        const float t = static_cast<float>(k) / kDense;
        ASSERT_TRUE(t >= from && t <= to) << t << " outside " << from << ".." << to;
      }
    const auto part = M::EdgePath(row.Start, row.End, from, to).Points();
    const auto whole = M::EdgePath(row.Start, row.End).Points();
    ASSERT_EQ(part.size(), 4u);
    // Fraction f of the part is t = from + (to - from) * f of the whole: for a stretch of 0.25 to
    // 0.75, f = 0.5 lands on 0.5.
    for (const float f : {0.0f, 0.3f, 0.5f, 1.0f}) {
      const Point a = CubicAt(part, f);
      const Point b = CubicAt(whole, from + (to - from) * f);
      // Neighbouring floats near 50000 are about 0.004 apart, so Near's 0.001 would be too strict
      // for these lengths.
      EXPECT_TRUE(std::fabs(a.X - b.X) < 0.05f && std::fabs(a.Y - b.Y) < 0.05f)
          << f << " " << Show(a) << " " << Show(b);
    }
  }
}

TEST(WorkflowNodeMetricsTest, DistancesMidpointsAndArrowheads) {
  const float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(M::DistanceToPolyline({}, {0, 0}), largest);
  const std::vector<Point> one{{3, 4}};
  EXPECT_EQ(M::DistanceToPolyline(one, {0, 0}), 5);
  // (5, 3) is 3 away from the flat part. (13, 14) lies past the last point (10, 10), so 3 across
  // and 4 down make 5.
  const std::vector<Point> bend{{0, 0}, {10, 0}, {10, 10}};
  EXPECT_TRUE(Near(M::DistanceToPolyline(bend, {5, 3}), 3));
  EXPECT_TRUE(Near(M::DistanceToPolyline(bend, {13, 14}), 5));
  EXPECT_TRUE(Near(M::DistanceToSegment({1, 1}, {1, 1}, {4, 5}), 5));    // a point, not a segment
  EXPECT_TRUE(Near(M::DistanceToSegment({0, 0}, {10, 0}, {-3, 4}), 5));  // beyond the start
  const std::vector<Point> broken{{0, 0}, {kNaN, 0}, {10, 0}};
  EXPECT_EQ(M::DistanceToPolyline(broken, {0, 0}), largest);  // a NaN curve is never picked

  EXPECT_EQ(M::PolylineMidpoint({}), (Point{0, 0}));
  EXPECT_EQ(M::PolylineMidpoint(one), (Point{3, 4}));
  // The midpoint is taken by length: the bend is 20 long, and 10 along it is the corner.
  EXPECT_EQ(M::PolylineMidpoint(bend), (Point{10, 0}));
  const std::vector<Point> still{{2, 2}, {2, 2}};
  EXPECT_EQ(M::PolylineMidpoint(still), (Point{2, 2}));

  struct Row {
    const char* Name;
    std::vector<Point> Points;
    Point Direction, Tip;
  };
  // The direction is a unit vector: (3, 4) has length 5 and gives (0.6, 0.8). Without two distinct
  // points it falls back to (1, 0).
  const Row rows[] = {
      {"none", {}, {1, 0}, {0, 0}},
      {"one point", {{7, 8}}, {1, 0}, {7, 8}},
      {"two equal points", {{4, 4}, {4, 4}}, {1, 0}, {4, 4}},
      {"downwards", {{0, 0}, {0, 3}, {0, 7}}, {0, 1}, {0, 7}},
      {"diagonal", {{0, 0}, {3, 4}}, {0.6f, 0.8f}, {3, 4}},
  };
  for (const Row& row : rows) {
    const auto arrow = M::ArrowheadAt(row.Points);
    EXPECT_TRUE(Near(arrow.Direction.X, row.Direction.X) && Near(arrow.Direction.Y, row.Direction.Y) &&
                arrow.Tip == row.Tip)
        << row.Name << ": " << Show(arrow.Direction) << " " << Show(arrow.Tip);
  }
}

TEST(WorkflowNodeMetricsTest, GraphGeometry) {
  WorkflowGraph graph;
  auto edge = std::make_shared<WorkflowGraphEdge>();
  edge->From = {"a", WorkflowPortSide::Out, 0};
  edge->To = {"ghost", WorkflowPortSide::In, 0};
  graph.Edges.push_back(edge);
  EXPECT_EQ(M::ContentBounds(graph), (Rect{0, 0, 0, 0}));

  auto add = [&](const char* id, float x, float y, int outputs) {
    auto step = std::make_shared<WorkflowGraphNode>();
    step->Id = id;
    step->X = x;
    step->Y = y;
    step->OutPortCount = outputs;
    graph.Nodes.push_back(step);
  };
  add("a", 60, 60, 2);
  add("out", 300, -20, 0);
  // "a" covers 60..200 by 60..126 and "out" 300..440 by -20..34; the union takes the outermost
  // sides, and the edge adds nothing.
  EXPECT_EQ(M::ContentBounds(graph), (Rect{60, -20, 440, 126}));
  // A card at a position that is not a number stretches nothing.
  add("lost", kNaN, 0, 1);
  add("far", kInf, 0, 1);
  EXPECT_EQ(M::ContentBounds(graph), (Rect{60, -20, 440, 126}));

  EXPECT_EQ(M::PortCentre(graph, {"a", WorkflowPortSide::Out, 1}), (Point{200, 104}));
  // Unlike the overload for a card, which throws on a count of 0, this one places a single port:
  // -20 + 54 / 2 = 7.
  EXPECT_EQ(M::PortCentre(graph, {"out", WorkflowPortSide::Out, 0}),
            (Point{440, 7}));  // no ports: one, mid-side
  EXPECT_EQ(M::PortCentre(graph, {"ghost", WorkflowPortSide::In, 0}), (Point{0, 0}));
}

}  // namespace
}  // namespace modules::chat
