/*
 * Turns a progress value into the segments drawn so far, for a straight line or a rounded outline.
 * TraceFrame converts progress into a distance through PenLength, builds each pen's path from two
 * straight edges joined by Corner's points, and lets Walk cut that path at the distance. Results
 * depend on the arguments alone, so calls share no state.
 */
#include "tirsane/reveal/PenTrace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tirsane::reveal {

namespace {

// Four pens of at most 10 segments: a path has up to 11 points, the start, the corner's start, 8
// arc points and the end.
constexpr std::size_t kFrameSegments = 40;

// Walks one pen's path until `length` runs out; a step of zero length (a corner of radius 0, or a
// radius that eats the whole side) is skipped.
void Walk(const std::vector<gfx::Point>& path, float length, std::vector<LineSegment>& out) {
  float left = length;
  for (std::size_t i = 0; i + 1 < path.size() && left > 0; ++i) {
    const gfx::Point a = path[i];
    const gfx::Point b = path[i + 1];
    const float step = PenTrace::Distance(a, b);
    if (step == 0) continue;
    // With 15 left and two steps of 10, the first is drawn whole and the second is cut at 5 / 10,
    // its half.
    if (left >= step)
      out.push_back({a, b});
    else
      out.push_back({a, a + (b - a) * (left / step)});
    left -= step;
  }
}

}  // namespace

float PenTrace::Distance(gfx::Point a, gfx::Point b) {
  return std::hypot(b.X - a.X, b.Y - a.Y);
}

float PenTrace::PenLength(const gfx::Rect& rect, float radius) {
  // A 100 by 60 rectangle with radius 10 gives 20 + 15.7 + 40 = 75.7.
  return (rect.Height() / 2 - radius) + radius * std::numbers::pi_v<float> / 2 + (rect.Width() / 2 - radius);
}

std::vector<gfx::Point> PenTrace::Corner(float cx, float cy, float radius, float fromDegrees,
                                         float toDegrees) {
  std::vector<gfx::Point> points;
  if (!(radius > 0)) return points;
  points.reserve(8);
  // Starts at 1 because the caller's path already holds the arc's first point; from 180 to 270 the
  // first point lies at 191.25 degrees.
  for (int k = 1; k <= 8; ++k) {
    const float degrees = fromDegrees + static_cast<float>(k) * (toDegrees - fromDegrees) / 8;
    const float a = degrees * std::numbers::pi_v<float> / 180;
    points.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
  }
  return points;
}

std::vector<LineSegment> PenTrace::TraceLine(gfx::Point start, gfx::Point end, float progress) {
  if (start == end || !(progress > 0)) return {};
  // Each end covers half the progress: at 0.5 both have grown over a quarter of the line.
  const float h = std::min(progress, 1.0f) / 2;
  return {{start, start + (end - start) * h}, {end, end + (start - end) * h}};
}

std::vector<LineSegment> PenTrace::TraceFrame(const gfx::Rect& rect, float progress, float radius) {
  std::vector<LineSegment> segments;
  if (!(rect.Width() > 0) || !(rect.Height() > 0) || !(progress > 0)) return segments;
  segments.reserve(kFrameSegments);
  // The size checks above keep the upper bound above zero, as std::clamp needs a bound not below
  // the lower one.
  const float r = std::clamp(radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2);
  const float length = PenLength(rect, r) * std::min(progress, 1.0f);
  const float midX = rect.MidX();
  const float midY = rect.MidY();
  const float l = rect.Left, t = rect.Top, rt = rect.Right, b = rect.Bottom;
  struct Pen {
    gfx::Point start, cornerStart;
    float cx, cy, from, to;
    gfx::Point end;
  };
  const Pen pens[] = {
      {{l, midY}, {l, t + r}, l + r, t + r, 180, 270, {midX, t}},
      {{l, midY}, {l, b - r}, l + r, b - r, 180, 90, {midX, b}},
      {{rt, midY}, {rt, t + r}, rt - r, t + r, 0, -90, {midX, t}},
      {{rt, midY}, {rt, b - r}, rt - r, b - r, 0, 90, {midX, b}},
  };
  std::vector<gfx::Point> path;
  path.reserve(11);
  for (const Pen& pen : pens) {
    path.clear();
    path.push_back(pen.start);
    path.push_back(pen.cornerStart);
    for (gfx::Point p : Corner(pen.cx, pen.cy, r, pen.from, pen.to)) path.push_back(p);
    path.push_back(pen.end);
    Walk(path, length, segments);
  }
  return segments;
}

}  // namespace tirsane::reveal
