/*
 * Tests for white space at and before byte positions in UTF-8 text, and trims and measures text on
 * top of those tests. ASCII bytes are settled by a range check; any other byte is decoded first.
 * The trims return views into the caller's text, so they live no longer than it does.
 */
#include "tirsane/markdown/detail/MdText.h"

#include "base/Text.h"
#include "base/Utf16.h"

namespace tirsane::markdown::detail {

namespace {

bool IsAsciiWhite(unsigned char c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

}  // namespace

bool MdText::IsWhiteAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  const auto c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) return IsAsciiWhite(c);
  std::size_t offset = at;
  return base::IsWhiteSpace(base::DecodeUtf8(text, offset));
}

bool MdText::IsWhiteBefore(std::string_view text, std::size_t at) {
  if (at == 0 || at > text.size()) return false;
  std::size_t start = at - 1;
  if (static_cast<unsigned char>(text[start]) < 0x80)
    return IsAsciiWhite(static_cast<unsigned char>(text[start]));
  // Back over continuation bytes to the lead byte (at most three).
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  // The decoded character must end exactly at `at`; a stray or cut sequence does not count as
  // white space. For U+3000 (E3 80 80) with `at` 3, the walk back reaches byte 0 and decoding ends
  // at 3.
  std::size_t offset = start;
  const char32_t c = base::DecodeUtf8(text, offset);
  return offset == at && base::IsWhiteSpace(c);
}

std::size_t MdText::CharBytes(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  if (static_cast<unsigned char>(text[at]) < 0x80) return 1;
  std::size_t offset = at;
  base::DecodeUtf8(text, offset);
  // At least 1, so that loops stepping by this, such as TrimStart, move on even if decoding does
  // not.
  return offset > at ? offset - at : 1;
}

std::string_view MdText::TrimStart(std::string_view text) {
  // Most lines start with a printable ASCII character.
  if (!text.empty() && static_cast<unsigned char>(text.front()) > ' ' &&
      static_cast<unsigned char>(text.front()) < 0x80)
    return text;
  std::size_t at = 0;
  while (at < text.size() && IsWhiteAt(text, at)) at += CharBytes(text, at);
  return text.substr(at);
}

std::string_view MdText::TrimEnd(std::string_view text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) > ' ' &&
      static_cast<unsigned char>(text.back()) < 0x80)
    return text;
  std::size_t end = text.size();
  while (end > 0 && IsWhiteBefore(text, end)) {
    // Drops the last byte, then any continuation bytes down to the lead: "a" plus U+3000 goes from
    // 4 to 1.
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  return text.substr(0, end);
}

std::size_t MdText::LeadingSpaces(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] == ' ') ++n;
  return n;
}

int MdText::LeadingWhiteChars(std::string_view text) {
  return Length(text.substr(0, text.size() - TrimStart(text).size()));
}

int MdText::Length(std::string_view text) {
  // In pure ASCII, bytes and code units agree; one other byte sends the whole text to the slower
  // count.
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return base::Utf16Length(text);
  }
  return static_cast<int>(text.size());
}

}  // namespace tirsane::markdown::detail
