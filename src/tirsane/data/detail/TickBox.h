#pragma once

#include "tirsane/gfx/Rect.h"

namespace tirsane {
namespace gfx {
class Canvas;
}
}  // namespace tirsane

namespace tirsane::detail {

// The 14-pixel tick box of the data grid's rows and header, centred in `cell`. Mixed shows a dash
// unless the box is checked.
void DrawTickBox(gfx::Canvas& canvas, const gfx::Rect& cell, bool checked, bool mixed, bool enabled);

}  // namespace tirsane::detail
