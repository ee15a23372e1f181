#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/layout/ListKeys.h"

namespace tirsane {
namespace gfx {
class Canvas;
}
class UiElement;
struct ColorTokens;
}  // namespace tirsane

namespace tirsane::detail {

// The framed lists and the tree share their chrome (and, from layout, their arrow-key rules).

// Background of a list: its own, else Surface, or ControlDisabled while disabled.
gfx::Color ListBackground(const UiElement& list, const std::optional<gfx::Color>& own,
                          const ColorTokens& colors);
// 2 px Accent when focused, else 1.5 px Border; BorderDisabled while disabled.
void DrawListBorder(gfx::Canvas& canvas, const UiElement& list, float cornerRadius);

}  // namespace tirsane::detail
