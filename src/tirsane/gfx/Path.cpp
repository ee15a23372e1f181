/*
 * Builds a path as two lists, the verbs and the points they consume, and measures the result.
 * Rectangles, ovals and arcs are broken down into the basic move, line, cubic and close calls,
 * which keep the two lists in step. Between calls the path remembers where its contour began and
 * whether it is still open, so drawing after a close starts again from that point. Both arc forms
 * end in the same cubic builder, which expects the path to stand at the arc's start already.
 */
#include "tirsane/gfx/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tirsane/gfx/SvgPathParser.h"

namespace tirsane::gfx {
namespace {

constexpr double kPi = std::numbers::pi;
// Control distance of a cubic quarter circle.
constexpr float kQuarterKappa = 0.5522847498f;

double Radians(double degrees) {
  return degrees * kPi / 180.0;
}

// The first point sets the rectangle and later ones widen it, so a path far from the origin is not
// stretched to (0, 0).
void Extend(Rect& r, bool& any, Point p) {
  if (!any) {
    r = {p.X, p.Y, p.X, p.Y};
    any = true;
    return;
  }
  r.Left = std::min(r.Left, p.X), r.Top = std::min(r.Top, p.Y);
  r.Right = std::max(r.Right, p.X), r.Bottom = std::max(r.Bottom, p.Y);
}

// Roots in (0, 1) of the derivative of a cubic Bézier coordinate.
int CubicExtrema(double a, double b, double c, double d, double out[2]) {
  // The derivative divided by 3, as qa·t² + qb·t + qc. Coordinates 0, 1, 1, 0 give qa = 0, qb =
  // -2, qc = 1 and so the single root 0.5.
  double qa = -a + 3 * b - 3 * c + d, qb = 2 * (a - 2 * b + c), qc = b - a;
  int n = 0;
  auto keep = [&](double t) {
    if (t > 0 && t < 1) out[n++] = t;
  };
  // With qa near zero the quadratic formula would divide by almost nothing, so the linear equation
  // is solved instead.
  if (std::abs(qa) < 1e-12) {
    if (std::abs(qb) > 1e-12) keep(-qc / qb);
    return n;
  }
  double disc = qb * qb - 4 * qa * qc;
  // No real root: the coordinate runs one way along the whole curve, and its ends bound it.
  if (disc < 0) return 0;
  double s = std::sqrt(disc);
  keep((-qb + s) / (2 * qa));
  keep((-qb - s) / (2 * qa));
  return n;
}

double CubicAt(double a, double b, double c, double d, double t) {
  double u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace

Path Path::FromSvgPathData(std::string_view data) {
  return SvgPathParser(data).Parse();
}

// With no contour open, one begins at contourStart_: (0, 0) on a fresh path, or the start of the
// contour just closed, as SVG has it.
void Path::EnsureContour() {
  if (!contourOpen_) MoveTo(contourStart_.X, contourStart_.Y);
}

void Path::Reset() {
  verbs_.clear();
  points_.clear();
  fillType_ = PathFillType::Winding;
  contourStart_ = {};
  contourOpen_ = false;
}

void Path::MoveTo(float x, float y) {
  // A move right after a move replaces it, so empty contours do not pile up.
  if (!verbs_.empty() && verbs_.back() == PathVerb::Move) {
    points_.back() = {x, y};
  } else {
    verbs_.push_back(PathVerb::Move);
    points_.push_back({x, y});
  }
  contourStart_ = {x, y};
  contourOpen_ = true;
}

void Path::LineTo(float x, float y) {
  EnsureContour();
  verbs_.push_back(PathVerb::Line);
  points_.push_back({x, y});
}

void Path::QuadTo(float x1, float y1, float x2, float y2) {
  EnsureContour();
  verbs_.push_back(PathVerb::Quad);
  points_.insert(points_.end(), {{x1, y1}, {x2, y2}});
}

void Path::CubicTo(float x1, float y1, float x2, float y2, float x3, float y3) {
  EnsureContour();
  verbs_.push_back(PathVerb::Cubic);
  points_.insert(points_.end(), {{x1, y1}, {x2, y2}, {x3, y3}});
}

// Adds no point, so LastPoint still gives the last one drawn, not the contour's start. A second
// Close in a row adds nothing.
void Path::Close() {
  if (contourOpen_ && !verbs_.empty() && verbs_.back() != PathVerb::Close) verbs_.push_back(PathVerb::Close);
  contourOpen_ = false;
}

// Splits the sweep into pieces of at most a quarter turn, each one cubic.
void Path::AppendArcCubics(float cx, float cy, float rx, float ry, float cosPhi, float sinPhi, double start,
                           double sweep) {
  // 1e-9 absorbs rounding, so a sweep a hair over a quarter turn stays one piece; 135° gives 1.5
  // and so two. The minimum of one keeps the division below valid for a tiny sweep.
  int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)));
  double step = sweep / pieces;
  // Control distance on the unit circle: a quarter turn gives 4/3·tan(22.5°) ≈ 0.5523, which
  // matches kQuarterKappa. A backward sweep makes it negative, which turns the control points the
  // right way.
  double k = 4.0 / 3.0 * std::tan(step / 4);
  // Takes a point of the unit circle to the ellipse: scale by the radii, rotate, then move to the
  // centre.
  auto map = [&](double ux, double uy) {
    double x = ux * rx, y = uy * ry;
    return Point{static_cast<float>(cx + x * cosPhi - y * sinPhi),
                 static_cast<float>(cy + x * sinPhi + y * cosPhi)};
  };
  double a = start;
  for (int i = 0; i < pieces; ++i) {
    double b = a + step;
    double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    Point p1 = map(ca - k * sa, sa + k * ca);
    Point p2 = map(cb + k * sb, sb - k * cb);
    Point p3 = map(cb, sb);
    CubicTo(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y);
    a = b;
  }
}

void Path::ArcTo(const Rect& oval, float startAngle, float sweepAngle, bool forceMoveTo) {
  Rect o = oval.Sorted();
  float cx = o.MidX(), cy = o.MidY(), rx = o.Width() / 2, ry = o.Height() / 2;
  double start = Radians(startAngle), sweep = Radians(sweepAngle);
  // With y growing downwards, 90° lands at the bottom of the oval, hence clockwise for positive
  // angles.
  Point first{static_cast<float>(cx + rx * std::cos(start)), static_cast<float>(cy + ry * std::sin(start))};
  if (forceMoveTo || verbs_.empty()) {
    MoveTo(first.X, first.Y);
  } else {
    LineTo(first.X, first.Y);
  }
  if (sweepAngle == 0) return;
  AppendArcCubics(cx, cy, rx, ry, 1, 0, start, sweep);
}

// Endpoint-to-centre conversion of the SVG implementation notes (F.6.5), with radii scaled up
// when they cannot reach the end point.
void Path::ArcTo(float rxIn, float ryIn, float xAxisRotateDegrees, bool largeArc, bool sweep, float x,
                 float y) {
  // Must precede LastPoint: after a Close, the move added here makes the contour's start the
  // current point.
  EnsureContour();
  Point p0 = LastPoint();
  if (p0.X == x && p0.Y == y) return;
  double rx = std::abs(rxIn), ry = std::abs(ryIn);
  if (rx == 0 || ry == 0) {
    LineTo(x, y);
    return;
  }
  double phi = Radians(std::fmod(static_cast<double>(xAxisRotateDegrees), 360.0));
  double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  // Half the chord, then turned into the ellipse's own axes with the chord's midpoint as origin:
  // the start becomes (x1, y1) and the end (-x1, -y1).
  double dx = (p0.X - x) / 2.0, dy = (p0.Y - y) / 2.0;
  double x1 = cosPhi * dx + sinPhi * dy, y1 = -sinPhi * dx + cosPhi * dy;
  // Above 1 the ellipse is too small to span the chord. From (0, 0) to (20, 0) with radii of 5, x1
  // is -10 and lambda 4, so both radii double to 10.
  double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    double s = std::sqrt(lambda);
    rx *= s, ry *= s;
  }
  double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Rounding can push num slightly below zero when the radii just reach, and the root would then
  // be NaN.
  double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  // Two centres fit the same ends and radii, one on either side of the chord; the two flags pick
  // between them.
  if (largeArc == sweep) coef = -coef;
  double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
  double cx = cosPhi * cx1 - sinPhi * cy1 + (p0.X + x) / 2.0;
  double cy = sinPhi * cx1 + cosPhi * cy1 + (p0.Y + y) / 2.0;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  double theta1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  double dtheta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  // atan2 gives the shorter way round, so a sweep of the wrong sign is moved by a full turn: 90°
  // with sweep unset becomes -270°.
  if (!sweep && dtheta > 0) dtheta -= 2 * kPi;
  if (sweep && dtheta < 0) dtheta += 2 * kPi;
  size_t before = points_.size();
  AppendArcCubics(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(rx),
                  static_cast<float>(ry), static_cast<float>(cosPhi), static_cast<float>(sinPhi), theta1,
                  dtheta);
  // Land exactly on the requested end point despite rounding.
  if (points_.size() > before) points_.back() = {x, y};
}

// Runs clockwise on screen, as the round rectangle and oval do, so under the winding rule
// overlapping shapes add up instead of cutting holes.
void Path::AddRect(const Rect& rect) {
  Rect r = rect.Sorted();
  MoveTo(r.Left, r.Top);
  LineTo(r.Right, r.Top);
  LineTo(r.Right, r.Bottom);
  LineTo(r.Left, r.Bottom);
  Close();
}

void Path::AddRoundRect(const Rect& rect, float rx, float ry) {
  Rect r = rect.Sorted();
  rx = std::max(0.0f, std::isfinite(rx) ? rx : 0.0f);
  ry = std::max(0.0f, std::isfinite(ry) ? ry : 0.0f);
  float w = r.Width(), h = r.Height();
  if (rx > 0 && ry > 0 && (rx * 2 > w || ry * 2 > h)) {
    // One factor for both radii keeps the corner's proportions: a 40 × 20 box with radii of 15
    // gets 20/30, so both become 10.
    float scale = std::min(w / (2 * rx), h / (2 * ry));
    rx *= scale, ry *= scale;
  }
  if (rx <= 0 || ry <= 0) {
    AddRect(r);
    return;
  }
  // Measured from the corner inwards, hence 1 - kQuarterKappa: a radius of 10 puts the control
  // points about 4.48 from the corner.
  float kx = rx * (1 - kQuarterKappa), ky = ry * (1 - kQuarterKappa);
  MoveTo(r.Left + rx, r.Top);
  LineTo(r.Right - rx, r.Top);
  CubicTo(r.Right - kx, r.Top, r.Right, r.Top + ky, r.Right, r.Top + ry);
  LineTo(r.Right, r.Bottom - ry);
  CubicTo(r.Right, r.Bottom - ky, r.Right - kx, r.Bottom, r.Right - rx, r.Bottom);
  LineTo(r.Left + rx, r.Bottom);
  CubicTo(r.Left + kx, r.Bottom, r.Left, r.Bottom - ky, r.Left, r.Bottom - ry);
  LineTo(r.Left, r.Top + ry);
  CubicTo(r.Left, r.Top + ky, r.Left + kx, r.Top, r.Left + rx, r.Top);
  Close();
}

void Path::AddOval(const Rect& oval) {
  Rect o = oval.Sorted();
  float cx = o.MidX(), cy = o.MidY(), rx = o.Width() / 2, ry = o.Height() / 2;
  float kx = rx * kQuarterKappa, ky = ry * kQuarterKappa;
  MoveTo(o.Right, cy);
  CubicTo(o.Right, cy + ky, cx + kx, o.Bottom, cx, o.Bottom);
  CubicTo(cx - kx, o.Bottom, o.Left, cy + ky, o.Left, cy);
  CubicTo(o.Left, cy - ky, cx - kx, o.Top, cx, o.Top);
  CubicTo(cx + kx, o.Top, o.Right, cy - ky, o.Right, cy);
  Close();
}

void Path::AddCircle(float cx, float cy, float radius) {
  // A zero, negative or NaN radius adds nothing.
  if (radius > 0) AddOval({cx - radius, cy - radius, cx + radius, cy + radius});
}

void Path::AddArc(const Rect& oval, float startAngle, float sweepAngle) {
  if (std::abs(sweepAngle) >= 360) {
    AddOval(oval);
    return;
  }
  // A shorter sweep becomes a contour of its own and is left open, with no line back to its start.
  ArcTo(oval, startAngle, sweepAngle, true);
}

Rect Path::Bounds() const {
  Rect r{};
  bool any = false;
  for (Point p : points_) Extend(r, any, p);
  return r;
}

Rect Path::TightBounds() const {
  Rect r{};
  bool any = false;
  size_t pi = 0;
  Point current{};
  for (PathVerb v : verbs_) {
    switch (v) {
      case PathVerb::Move:
      case PathVerb::Line:
        current = points_[pi++];
        Extend(r, any, current);
        break;
      case PathVerb::Quad:
      case PathVerb::Cubic: {
        Point c1, c2, end;
        if (v == PathVerb::Quad) {
          Point q = points_[pi];
          end = points_[pi + 1];
          // Raises the quadratic to a cubic tracing the same curve. A coordinate of 0, 6, 0
          // becomes 0, 4, 4, 0, and both peak at 3.
          c1 = current + (q - current) * (2.0f / 3.0f);
          c2 = end + (q - end) * (2.0f / 3.0f);
          pi += 2;
        } else {
          c1 = points_[pi], c2 = points_[pi + 1], end = points_[pi + 2];
          pi += 3;
        }
        Extend(r, any, end);
        double ts[2];
        // Adds the curve's points where x turns, then below where y turns. They lie on the curve,
        // so they cannot loosen the bounds.
        int n = CubicExtrema(current.X, c1.X, c2.X, end.X, ts);
        for (int i = 0; i < n; ++i) {
          Extend(r, any,
                 {static_cast<float>(CubicAt(current.X, c1.X, c2.X, end.X, ts[i])),
                  static_cast<float>(CubicAt(current.Y, c1.Y, c2.Y, end.Y, ts[i]))});
        }
        n = CubicExtrema(current.Y, c1.Y, c2.Y, end.Y, ts);
        for (int i = 0; i < n; ++i) {
          Extend(r, any,
                 {static_cast<float>(CubicAt(current.X, c1.X, c2.X, end.X, ts[i])),
                  static_cast<float>(CubicAt(current.Y, c1.Y, c2.Y, end.Y, ts[i]))});
        }
        current = end;
        break;
      }
      // The closing line joins points already counted, and EnsureContour puts a Move before
      // whatever is drawn next, so current needs no update.
      case PathVerb::Close:
        break;
    }
  }
  return r;
}

}  // namespace tirsane::gfx
