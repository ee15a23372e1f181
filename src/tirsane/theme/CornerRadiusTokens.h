#pragma once

namespace tirsane {

// Controls without a radius of their own use Medium (buttons) or the token their kind names.
struct CornerRadiusTokens {
  float Small = 4;
  float Control = 6;
  float Large = 10;
  float Medium = 6;

  bool operator==(const CornerRadiusTokens&) const = default;
};

}  // namespace tirsane
