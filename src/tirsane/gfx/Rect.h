#pragma once

#include <algorithm>
#include <string>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Size.h"

namespace tirsane::gfx {

// Edges in the canvas's coordinates; Right and Bottom are exclusive, as the drawing library has them.
struct Rect {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  static constexpr Rect FromLTRB(float l, float t, float r, float b) { return {l, t, r, b}; }
  static constexpr Rect FromXYWH(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }

  constexpr float Width() const { return Right - Left; }
  constexpr float Height() const { return Bottom - Top; }
  constexpr float MidX() const { return (Left + Right) * 0.5f; }
  constexpr float MidY() const { return (Top + Bottom) * 0.5f; }
  constexpr Point Location() const { return {Left, Top}; }
  constexpr gfx::Size Size() const { return {Width(), Height()}; }
  // Empty when it encloses no area, including inverted and NaN edges.
  constexpr bool IsEmpty() const { return !(Left < Right) || !(Top < Bottom); }

  constexpr Rect Sorted() const {
    return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
  }
  constexpr Rect Offset(float dx, float dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  constexpr Rect Inflate(float dx, float dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
  constexpr bool Contains(float x, float y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  // The common area, or an empty rectangle when there is none.
  constexpr Rect Intersect(const Rect& o) const {
    Rect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
           std::min(Bottom, o.Bottom)};
    return r.IsEmpty() ? Rect{} : r;
  }
  // The smallest rectangle holding both; an empty operand is ignored.
  constexpr Rect Union(const Rect& o) const {
    if (o.IsEmpty()) return *this;
    if (IsEmpty()) return o;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
  }

  std::string ToString() const;
  bool operator==(const Rect&) const = default;
};

}  // namespace tirsane::gfx
