#pragma once

namespace tirsane::gfx {
class Canvas;
}

namespace tirsane::detail {

// The slider and the range slider draw one track and the same thumbs.

// The 4-px rounded track from left to right at centreY, Accent over fromX..toX.
void DrawSliderTrack(gfx::Canvas& canvas, float left, float right, float centreY, float fromX, float toX,
                     bool enabled);
// A ThumbFill disc ringed by a 1-px Border (the disabled tokens while disabled).
void DrawSliderThumb(gfx::Canvas& canvas, float x, float centreY, float radius, bool enabled);

}  // namespace tirsane::detail
