#pragma once

#include <cstdint>
#include <string>

#include "base/EnumText.h"

namespace tirsane {

// How a run of rich text is drawn; flags combine.
QX_ENUM_STYLED(RichTextStyle, std::uint8_t, base::EnumStyle<base::EnumFlags>, None = 0, Bold = 1, Italic = 2,
               Strikethrough = 4, Code = 8, Link = 16)

constexpr RichTextStyle operator|(RichTextStyle a, RichTextStyle b) {
  return static_cast<RichTextStyle>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr RichTextStyle operator&(RichTextStyle a, RichTextStyle b) {
  return static_cast<RichTextStyle>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr RichTextStyle& operator|=(RichTextStyle& a, RichTextStyle b) {
  return a = a | b;
}
constexpr bool HasStyle(RichTextStyle value, RichTextStyle flag) {
  return (value & flag) != RichTextStyle::None;
}

// "None", a single flag's name, or the set flags joined with ", " ("Bold, Link").
std::string ToString(RichTextStyle style);

}  // namespace tirsane
