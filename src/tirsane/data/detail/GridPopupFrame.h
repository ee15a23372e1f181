#pragma once

#include "tirsane/gfx/Rect.h"

namespace tirsane {
namespace gfx {
class Canvas;
}
class DataGrid;
class Panel;
}  // namespace tirsane

namespace tirsane::detail {

// Where a data grid's popup of that size goes: from `desiredLeft`, kept 4 pixels inside the scene's
// root, under the grid's header, or above it when the root ends too soon below.
gfx::Rect PlaceGridPopup(const DataGrid& grid, float desiredLeft, float width, float height);
// Shadow, background and outline of a grid popup.
void DrawGridPopupFrame(gfx::Canvas& canvas, Panel& popup);

}  // namespace tirsane::detail
