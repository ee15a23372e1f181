/*
 * Builds, combines and inverts 2 × 3 affine transforms, stored row by row as scale, skew and
 * translation for x, then skew, scale and translation for y. Points are columns on the right, so
 * Concat(a, b) applies b first and then a.
 */
#include "tirsane/gfx/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tirsane::gfx {

Matrix Matrix::CreateRotationDegrees(float degrees) {
  // fmod keeps the sign, so the next line lifts negatives: -90 becomes 270, and 450 becomes 90.
  double turns = std::fmod(static_cast<double>(degrees), 360.0);
  if (turns < 0) turns += 360.0;
  double s, c;
  // Exact values at quarter turns, so rotated axis-aligned shapes stay on the pixel grid.
  if (turns == 0) {
    s = 0, c = 1;
  } else if (turns == 90) {
    s = 1, c = 0;
  } else if (turns == 180) {
    s = 0, c = -1;
  } else if (turns == 270) {
    s = -1, c = 0;
  } else {
    double rad = turns * std::numbers::pi / 180.0;
    s = std::sin(rad), c = std::cos(rad);
  }
  // With y growing downwards a positive angle turns clockwise: 90 degrees takes (1, 0) to (0, 1).
  return {static_cast<float>(c), static_cast<float>(-s), 0, static_cast<float>(s), static_cast<float>(c), 0};
}

Matrix Matrix::Concat(const Matrix& a, const Matrix& b) {
  return {a.ScaleX * b.ScaleX + a.SkewX * b.SkewY,
          a.ScaleX * b.SkewX + a.SkewX * b.ScaleY,
          a.ScaleX * b.TransX + a.SkewX * b.TransY + a.TransX,
          a.SkewY * b.ScaleX + a.ScaleY * b.SkewY,
          a.SkewY * b.SkewX + a.ScaleY * b.ScaleY,
          a.SkewY * b.TransX + a.ScaleY * b.TransY + a.TransY};
}

// Maps all four corners, since rotation can make any of them the extreme; a 10 × 10 square turned
// 45 degrees gives a box about 14.1 wide.
Rect Matrix::MapRect(const Rect& r) const {
  Point p[4] = {MapPoint({r.Left, r.Top}), MapPoint({r.Right, r.Top}), MapPoint({r.Right, r.Bottom}),
                MapPoint({r.Left, r.Bottom})};
  Rect out{p[0].X, p[0].Y, p[0].X, p[0].Y};
  for (const Point& q : p) {
    out.Left = std::min(out.Left, q.X), out.Top = std::min(out.Top, q.Y);
    out.Right = std::max(out.Right, q.X), out.Bottom = std::max(out.Bottom, q.Y);
  }
  return out;
}

std::optional<Matrix> Matrix::Invert() const {
  double det = static_cast<double>(ScaleX) * ScaleY - static_cast<double>(SkewX) * SkewY;
  // A zero determinant, as from a scale of 0, flattens the plane and cannot be undone.
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  double inv = 1.0 / det;
  double a = ScaleY * inv, b = -SkewX * inv, d = -SkewY * inv, e = ScaleX * inv;
  // The translation is undone through the inverted scale and skew: scale 2 with offset 10 inverts
  // to 0.5 and -5, taking 16 back to 3.
  return Matrix{static_cast<float>(a), static_cast<float>(b), static_cast<float>(-(a * TransX + b * TransY)),
                static_cast<float>(d), static_cast<float>(e), static_cast<float>(-(d * TransX + e * TransY))};
}

}  // namespace tirsane::gfx
