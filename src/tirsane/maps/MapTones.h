#pragma once

#include "tirsane/gfx/Color.h"
#include "tirsane/maps/MapTone.h"

namespace tirsane {
class ThemeData;
}

namespace tirsane::maps {

class MapTones {
 public:
  // The tone's colour in the theme with its alpha scaled by the opacity (clamped to 0 … 1, NaN as 0),
  // rounded half to even. None, and any value outside the enumeration, is transparent white.
  static gfx::Color Resolve(MapTone tone, const ThemeData& theme, float opacity = 1);
};

}  // namespace tirsane::maps
