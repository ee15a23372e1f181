#pragma once

#include <string_view>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {

namespace gfx {
class Canvas;
}

// The state easing, theme fills and text placement shared by the form inputs.
namespace inputs {

// One update of a hover or press value toward 1 (condition holds) or 0, over the theme's state-change
// duration; a duration of 0 or less jumps.
float EaseState(float value, bool on, float elapsedSeconds);

// The hovered colour of a fill: the token, or with MixOverlays the resting colour mixed toward the
// foreground by HoverMix.
gfx::Color HoverOf(gfx::Color resting, gfx::Color hoverToken, gfx::Color foreground);
// The pressed colour: the token, or with MixOverlays the mix by HoverMix + PressMix.
gfx::Color PressOf(gfx::Color resting, gfx::Color pressToken, gfx::Color foreground);

// Surface family: resting Surface, hovered SurfaceHover, pressed SurfacePressed, disabled ControlDisabled.
gfx::Color SurfaceFill(bool enabled, float hover, bool pressed);
// Accent family: resting Accent, hovered AccentHover, pressed AccentPressed, disabled AccentDisabled.
gfx::Color AccentFill(bool enabled, float hover, bool pressed);

// Baseline that centres one line of the font vertically on `centreY`.
float CentredBaseline(const gfx::Font& font, float centreY);
// One line through glyph fallback, left-aligned at x and centred vertically on centreY.
void DrawCentredText(gfx::Canvas& canvas, std::string_view text, float x, float centreY,
                     const gfx::Font& font, gfx::Color color);
// The same, centred horizontally on x.
void DrawCentredTextAt(gfx::Canvas& canvas, std::string_view text, float x, float centreY,
                       const gfx::Font& font, gfx::Color color);
// A chevron of two round-capped 1.5 px lines centred on (cx, cy), pointing down or up.
void DrawChevron(gfx::Canvas& canvas, float cx, float cy, bool up, gfx::Color color);

}  // namespace inputs
}  // namespace tirsane
