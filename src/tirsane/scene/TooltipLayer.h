#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {

namespace gfx {
class Canvas;
class Font;
}  // namespace gfx

// Draws the scene's tooltip: a small card near the pointer, kept inside the viewport, faded as a whole.
// Every line of the text is drawn on its own (CR LF, LF and CR each break), and a line wider than the
// viewport allows wraps.
class TooltipLayer {
 public:
  static constexpr float FontSize = 12.5f;
  // A one-line card; each further line adds LineStep.
  static constexpr float Height = 26;
  static constexpr float LineStep = 18;

  // opacity 0..1.
  static void Draw(gfx::Canvas& canvas, std::string_view text, gfx::Point pointer, const gfx::Rect& viewport,
                   float opacity);
  // The lines drawn for a text: broken at its line breaks, wrapped to the widest card the viewport holds
  // (none without a viewport) and cut, the last kept line ending in "…", to as many as it holds.
  static std::vector<std::string> Lines(std::string_view text, const gfx::Font& font,
                                        const gfx::Rect& viewport);
  // The card for `lines` lines of text, the widest `textWidth`: right of and below the pointer, never
  // wider or taller than the viewport less 4 px each side, shifted left to stay 4 px inside it (never
  // past its left edge + 4), above the pointer when there is no room below, and inside the viewport
  // when there is room neither below nor above.
  static gfx::Rect Box(float textWidth, gfx::Point pointer, const gfx::Rect& viewport, int lines = 1);
};

}  // namespace tirsane
