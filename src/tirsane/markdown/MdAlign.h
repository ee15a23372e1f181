#pragma once

#include <string_view>

#include "base/EnumText.h"

namespace tirsane::markdown {

// A table column's alignment, from its delimiter cell.
QX_ENUM(MdAlign, int, Left = 0, Center = 1, Right = 2)

std::string_view ToString(MdAlign align);

}  // namespace tirsane::markdown
