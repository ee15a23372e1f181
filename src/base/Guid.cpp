/*
 * Makes, writes and reads identifiers as 16 bytes in text order, with no byte swapping, so the
 * text and the bytes always run in the same sequence. Writing and reading put the hyphens at the
 * same places, before bytes 4, 6, 8 and 10.
 */
#include "base/Guid.h"

#include <uuid/uuid.h>

#include "base/Exceptions.h"
#include "base/Hex.h"

namespace base {
namespace {}  // namespace

Guid Guid::NewGuid() {
  uuid_t raw;
  uuid_generate_random(raw);
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = raw[i];
  return Guid(bytes);
}

std::string Guid::ToString(std::string_view format) const {
  // Clearing bit 0x20 makes an ASCII letter upper case. An empty format counts as "D"; a longer
  // one becomes '?', which the check below refuses.
  const char letter = format.size() == 1 ? static_cast<char>(format[0] & ~0x20) : format.empty() ? 'D' : '?';
  if (std::string_view("NDBP").find(letter) == std::string_view::npos)
    throw FormatException(
        "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
  std::string text;
  if (letter == 'B') text += '{';
  if (letter == 'P') text += '(';
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (letter != 'N' && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
    AppendHexByte(text, bytes_[i], false);
  }
  if (letter == 'B') text += '}';
  if (letter == 'P') text += ')';
  return text;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  // Only the hyphenated form may be enclosed: 36 characters and a matching pair make 38, so braces
  // around 32 bare digits are refused.
  if (text.size() == 38 &&
      ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
    text = text.substr(1, 36);
  const bool hyphens = text.size() == 36;
  if (!hyphens && text.size() != 32) return std::nullopt;
  std::array<std::uint8_t, 16> bytes{};
  std::size_t pos = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The increment steps over the hyphen as it is tested. Four hyphens and 32 digits make exactly
    // 36, so pos + 1 stays inside the text.
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10) && text[pos++] != '-') return std::nullopt;
    const int high = HexValue(text[pos]), low = HexValue(text[pos + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    pos += 2;
  }
  return Guid(bytes);
}

}  // namespace base
