#pragma once

#include "tirsane/gfx/Color.h"

namespace tirsane {

// One elevation: a key shadow cast downwards and a soft ambient shadow all round.
struct ShadowSpec {
  gfx::Color KeyColor;
  float KeyOffsetY = 0;
  float KeyBlur = 0;
  gfx::Color AmbientColor;
  float AmbientBlur = 0;

  bool operator==(const ShadowSpec&) const = default;
};

}  // namespace tirsane
