/*
 * A width and height, empty when either is zero, negative or NaN.
 */
#pragma once

namespace tirsane::gfx {

struct Size {
  float Width = 0;
  float Height = 0;

  constexpr bool IsEmpty() const { return !(Width > 0) || !(Height > 0); }
  bool operator==(const Size&) const = default;
};

}  // namespace tirsane::gfx
