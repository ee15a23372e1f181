#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Font.h"

namespace tirsane::detail {

// Plain-font widths of every prefix of a line, indexed by UTF-16 position 0..length. A position
// between the halves of a surrogate pair gets the width before the pair, so no caller can land there.
std::vector<float> PrefixWidths(std::string_view text, const gfx::Font& font);

// Plain-font width of the first `units` UTF-16 code units (snapped back out of a surrogate pair).
float PrefixWidth(std::string_view text, int units, const gfx::Font& font);

// True when `index` lies between a high and a low surrogate of `text`.
bool SplitsPair(std::u16string_view text, int index);

}  // namespace tirsane::detail
