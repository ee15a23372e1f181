/*
 * A pair of floats usable as position or offset, with arithmetic per component and exact
 * comparison.
 */
#pragma once

namespace tirsane::gfx {

struct Point {
  float X = 0;
  float Y = 0;

  constexpr Point operator+(Point o) const { return {X + o.X, Y + o.Y}; }
  constexpr Point operator-(Point o) const { return {X - o.X, Y - o.Y}; }
  constexpr Point operator*(float s) const { return {X * s, Y * s}; }
  bool operator==(const Point&) const = default;
};

}  // namespace tirsane::gfx
