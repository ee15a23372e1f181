#pragma once

#include <memory>

#include "tirsane/gfx/Rect.h"

namespace tirsane {

namespace gfx {
class Canvas;
}
class Panel;
class UiElement;
class UiScene;
struct KeyEvent;

namespace inputs {

// The closed field of the date and time pickers: fill and border by state.
void DrawPickerField(gfx::Canvas& canvas, const UiElement& field, bool open);
// A picker popup's frame: the menu shadow, the panel's fill and a 1 px border.
void DrawPopupFrame(gfx::Canvas& canvas, Panel& popup);
// Where a popup of the size goes: left-aligned with the anchor, 4 px below it, or 4 px above when it
// would end below the window's bottom − 4.
gfx::Rect PlaceBelowOrAbove(const gfx::Rect& anchor, float width, float height, const UiScene* scene);
// Tab leaves an open picker's popup as Escape does, unchanged: closes it and answers true, so that the
// popup's key handler hands the key on and the scene moves focus to the next control.
bool ClosedByTab(UiElement& popup, const KeyEvent& e);

}  // namespace inputs
}  // namespace tirsane
