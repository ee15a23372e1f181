/*
 * Formats the four edges as text; the doubled braces print as single ones.
 */
#include "tirsane/gfx/Rect.h"

#include <fmt/format.h>

namespace tirsane::gfx {

std::string Rect::ToString() const {
  return fmt::format("Rect {{ Left = {}, Top = {}, Right = {}, Bottom = {} }}", Left, Top, Right, Bottom);
}

}  // namespace tirsane::gfx
