#pragma once

#include <string_view>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {

namespace gfx {
class Canvas;
}

// A tinted pill with centred text, drawn by controls that need one without an element (tab badges).
class ChipRenderer {
 public:
  static void Draw(gfx::Canvas& canvas, const gfx::Rect& rect, std::string_view text, gfx::Color color,
                   const gfx::Font& font);
};

}  // namespace tirsane
