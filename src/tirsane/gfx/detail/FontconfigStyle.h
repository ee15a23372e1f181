#pragma once

#include <fontconfig/fontconfig.h>

#include "tirsane/gfx/FontStyle.h"

namespace tirsane::gfx::detail {

// Conversions between our style (OpenType weight, width class 1–9) and fontconfig's scales.
FontStyle StyleFromPattern(FcPattern* pattern, FontStyle fallback);
void AddStyleToPattern(FcPattern* pattern, FontStyle style);

}  // namespace tirsane::gfx::detail
