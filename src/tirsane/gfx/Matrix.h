#pragma once

#include <optional>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {

// Affine transform: x' = ScaleX·x + SkewX·y + TransX, y' = SkewY·x + ScaleY·y + TransY.
struct Matrix {
  float ScaleX = 1;
  float SkewX = 0;
  float TransX = 0;
  float SkewY = 0;
  float ScaleY = 1;
  float TransY = 0;

  static constexpr Matrix Identity() { return {}; }
  static constexpr Matrix CreateTranslation(float dx, float dy) { return {1, 0, dx, 0, 1, dy}; }
  static constexpr Matrix CreateScale(float sx, float sy) { return {sx, 0, 0, 0, sy, 0}; }
  // Positive angles turn clockwise on screen (y grows downwards); quarter turns are exact.
  static Matrix CreateRotationDegrees(float degrees);
  // The transform that applies `second` first, then `first`.
  static Matrix Concat(const Matrix& first, const Matrix& second);

  bool IsIdentity() const { return *this == Matrix{}; }
  bool IsTranslate() const { return ScaleX == 1 && SkewX == 0 && SkewY == 0 && ScaleY == 1; }
  Point MapPoint(Point p) const {
    return {ScaleX * p.X + SkewX * p.Y + TransX, SkewY * p.X + ScaleY * p.Y + TransY};
  }
  // The bounds of the mapped corners.
  Rect MapRect(const Rect& r) const;
  // Nothing when the matrix is singular.
  std::optional<Matrix> Invert() const;

  bool operator==(const Matrix&) const = default;
};

}  // namespace tirsane::gfx
