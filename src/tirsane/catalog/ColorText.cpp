#include "tirsane/catalog/ColorText.h"

#include <charconv>
#include <cstdint>

#include "base/Hex.h"
namespace tirsane {

std::string FormatColorText(gfx::Color color) {
  std::string text = "#";
  for (int shift = 28; shift >= 0; shift -= 4) text += base::HexDigitLower(color.Argb >> shift);
  return text;
}

std::optional<gfx::Color> ParseColorText(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  const std::size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char& c : text) {
    unsigned digit = 0;
    if (std::from_chars(&c, &c + 1, digit, 16).ec != std::errc()) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(digit);
    if (n <= 4) value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  if (n == 3 || n == 6) value |= 0xFF000000u;
  return gfx::Color(value);
}

}  // namespace tirsane
