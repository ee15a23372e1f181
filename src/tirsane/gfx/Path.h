#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {

enum class PathVerb : uint8_t { Move, Line, Quad, Cubic, Close };
enum class PathFillType : uint8_t { Winding, EvenOdd };

// A sequence of contours made of lines, quadratic and cubic Béziers. Arcs and ovals are stored as
// cubics. Points per verb: Move 1, Line 1, Quad 2, Cubic 3, Close 0.
class Path {
 public:
  // Parses SVG path data (all commands, implicit repeats, compact numbers and arc flags).
  // Refuses malformed data with an argument error naming "data"; empty data gives an empty path.
  static Path FromSvgPathData(std::string_view data);

  void MoveTo(float x, float y);
  void LineTo(float x, float y);
  void QuadTo(float x1, float y1, float x2, float y2);
  void CubicTo(float x1, float y1, float x2, float y2, float x3, float y3);
  // An arc of the oval inscribed in `oval`, angles in degrees (0 = three o'clock, positive = clockwise).
  // It starts a new contour when forceMoveTo is set or the path is empty; otherwise a line joins it.
  void ArcTo(const Rect& oval, float startAngle, float sweepAngle, bool forceMoveTo);
  // The SVG elliptical arc from the current point to (x, y); sweep = clockwise on screen.
  void ArcTo(float rx, float ry, float xAxisRotateDegrees, bool largeArc, bool sweep, float x, float y);
  void Close();

  // Closed contours. Rounded corners are clamped as the drawing library does (radii scaled down
  // together until they fit); a 360° or larger sweep of AddArc adds the whole oval.
  void AddRect(const Rect& rect);
  void AddRoundRect(const Rect& rect, float rx, float ry);
  void AddOval(const Rect& oval);
  void AddCircle(float cx, float cy, float radius);
  void AddArc(const Rect& oval, float startAngle, float sweepAngle);

  PathFillType FillType() const { return fillType_; }
  void SetFillType(PathFillType type) { fillType_ = type; }

  // Empties the path (back to the winding rule), keeping its storage for the next one.
  void Reset();

  bool IsEmpty() const { return verbs_.empty(); }
  const std::vector<PathVerb>& Verbs() const { return verbs_; }
  const std::vector<Point>& Points() const { return points_; }
  // The last point added, or (0, 0) for an empty path.
  Point LastPoint() const { return points_.empty() ? Point{} : points_.back(); }

  // Bounds of every point, control points included.
  Rect Bounds() const;
  // Bounds of the curve itself (curve extrema rather than control points).
  Rect TightBounds() const;

  // A path drawn again frame after frame (a connection, a card) is marked not volatile: the canvas may
  // then keep its coverage and composite it where the same shape lands again at the same sub-pixel
  // offset. Paths are volatile by default; the flag changes no pixel and takes no part in equality.
  bool IsVolatile() const { return volatile_; }
  void SetIsVolatile(bool value) { volatile_ = value; }

  bool operator==(const Path& other) const {
    return verbs_ == other.verbs_ && points_ == other.points_ && fillType_ == other.fillType_ &&
           contourStart_ == other.contourStart_ && contourOpen_ == other.contourOpen_;
  }

 private:
  void EnsureContour();
  void AppendArcCubics(float cx, float cy, float rx, float ry, float cosPhi, float sinPhi, double start,
                       double sweep);

  std::vector<PathVerb> verbs_;
  std::vector<Point> points_;
  PathFillType fillType_ = PathFillType::Winding;
  Point contourStart_{};
  bool contourOpen_ = false;
  bool volatile_ = true;
};

}  // namespace tirsane::gfx
