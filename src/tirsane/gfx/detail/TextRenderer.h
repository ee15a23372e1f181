#pragma once

#include <memory>

#include <cairo.h>

#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/detail/ShapedRun.h"

namespace tirsane::gfx::detail {

class CanvasImpl;

// Draws a shaped run with its pen origin at (x, y) in user space. Upright text under a translation and
// uniform scale goes through our quarter-pixel glyph and run caches; rotated or skewed text, very large
// text and colour glyphs go through Cairo.
void DrawShapedRun(CanvasImpl& impl, const std::shared_ptr<const ShapedRun>& run, const Font& font, float x,
                   float y, const Paint& paint);
// The run's coverage grown by `radius` user units, filled with the paint: the halo under a label.
void DrawShapedRunHalo(CanvasImpl& impl, const std::shared_ptr<const ShapedRun>& run, const Font& font,
                       float x, float y, const Paint& paint, float radius);
// Lays the paint's plain colour through an A8 mask straight onto an image target, top-left at (x, y)
// in the group target's device pixels, as the drawing library's mask would: a frame shows hundreds of
// runs and a dialog's shadow, and each trip through the library costs more than the blend. False when
// the library is to do it (a gradient, another kind of target, a clip blending cannot follow).
bool BlendSolidMask(CanvasImpl& impl, cairo_surface_t* mask, int x, int y, const Paint& paint);

}  // namespace tirsane::gfx::detail
