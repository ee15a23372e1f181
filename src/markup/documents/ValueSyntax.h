#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/layout/GridLength.h"

namespace tirsane {
class TypeDescriptor;
}

namespace markup {

// The text forms markup writes values in: colours and theme tokens, track sizes, rectangles,
// enumeration members and numbers. Each parser refuses what it cannot read with a sentence naming
// the text and the form it expects.
class ValueSyntax {
 public:
  // "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB" (any number of leading '#', white space around it), or
  // "$token:Name" for a colour of the current theme (exact case).
  static tirsane::gfx::Color ParseColor(std::string_view text);
  // The theme colour "$token:Name" names now; none for any other text. Never fails.
  static std::optional<tirsane::gfx::Color> TokenColor(std::string_view text);
  // "auto", "*", "2*" or pixels.
  static tirsane::GridLength ParseGridLength(std::string_view text);
  // "x,y,width,height".
  static tirsane::gfx::Rect ParseRect(std::string_view text);
  // Member names (case ignored) joined by commas, or a decimal integer; the result must be a value of
  // one member.
  static std::int32_t ParseEnum(const tirsane::TypeDescriptor& enumeration, std::string_view text);
  // White space around an optional sign and decimal digits; none for anything else or out of range.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  // A number with optional sign, decimal point and exponent, no group separators; none otherwise.
  static std::optional<double> ParseNumber(std::string_view text);
  // The first character lower-cased, the rest unchanged ("FontSize" → "fontSize").
  static std::string CamelCase(std::string_view text);

  static constexpr std::string_view TokenPrefix = "$token:";
};

}  // namespace markup
