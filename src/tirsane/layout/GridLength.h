#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "base/EnumText.h"

namespace tirsane {

QX_ENUM(GridUnitType, std::int32_t, Pixel = 0, Star = 1, Auto = 2)

// One track of a grid: fixed pixels, a weighted share of the rest (star), or its content's size.
struct GridLength {
  float Value = 0;  // pixels for Pixel, weight for Star, ignored for Auto
  GridUnitType Type = GridUnitType::Pixel;
  float Min = 0;
  // A Max below Min acts as Min.
  float Max = std::numeric_limits<float>::max();

  static GridLength Star(float weight) { return {weight, GridUnitType::Star}; }

  bool operator==(const GridLength&) const = default;
  std::string ToString() const;
};

std::string_view ToString(GridUnitType type);

}  // namespace tirsane
