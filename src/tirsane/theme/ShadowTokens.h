#pragma once

#include "tirsane/theme/ShadowSpec.h"

namespace tirsane {

// Four elevations; a default-constructed set is the dark one.
struct ShadowTokens {
  ShadowSpec Elevation1{0x42000000, 2, 4, 0x33000000, 2};    // cards at rest
  ShadowSpec Elevation2{0x42000000, 4, 8, 0x33000000, 2};    // tooltips, toasts
  ShadowSpec Elevation3{0x42000000, 8, 16, 0x33000000, 2};   // menus, dropdowns
  ShadowSpec Elevation4{0x66000000, 14, 28, 0x4D000000, 8};  // dialogs

  static ShadowTokens Dark() { return {}; }
  static ShadowTokens Light() {
    return {{0x24000000, 2, 4, 0x1F000000, 2},
            {0x24000000, 4, 8, 0x1F000000, 2},
            {0x24000000, 8, 16, 0x1F000000, 2},
            {0x3D000000, 14, 28, 0x33000000, 8}};
  }

  bool operator==(const ShadowTokens&) const = default;
};

}  // namespace tirsane
