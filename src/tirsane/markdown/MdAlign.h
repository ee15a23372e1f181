#pragma once

#include <string_view>

namespace tirsane::markdown {

// A table column's alignment, from its delimiter cell.
enum class MdAlign { Left = 0, Center = 1, Right = 2 };

std::string_view ToString(MdAlign align);

}  // namespace tirsane::markdown
