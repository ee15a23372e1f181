#pragma once

#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

struct ColorTokens;

// The glyph and accent colour of a severity, shared by info bars and toasts.
struct SeverityVisual {
  IconGlyph Glyph = IconGlyph::Info;
  gfx::Color Accent;

  static SeverityVisual For(InfoBarSeverity severity, const ColorTokens& colors);
};

}  // namespace tirsane
