#pragma once

#include <string_view>

namespace modules::chat {

// The width of one line of text at the size in the theme's typeface, measured as labels draw it.
float ChatTextWidth(std::string_view text, float size);

}  // namespace modules::chat
