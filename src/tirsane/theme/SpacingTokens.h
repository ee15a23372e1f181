/*
 * Holds the theme's spacing steps as plain comparable floats, smallest first.
 */
#pragma once

namespace tirsane {

struct SpacingTokens {
  float Tiny = 2;
  float Small = 4;
  float Medium = 8;
  float Large = 12;
  float XLarge = 16;
  float XXLarge = 24;

  bool operator==(const SpacingTokens&) const = default;
};

}  // namespace tirsane
