#pragma once

#include <cstddef>
#include <string_view>

namespace tirsane::markdown::detail {

// White space here is the Unicode White_Space set, read from UTF-8 without copying. The parser asks
// these on every line and every delimiter, so ASCII takes a fast path.
class MdText {
 public:
  // Whether the character starting at byte `at` is white space (false at or past the end).
  static bool IsWhiteAt(std::string_view text, std::size_t at);
  // Whether the character ending just before byte `at` is white space (false at 0).
  static bool IsWhiteBefore(std::string_view text, std::size_t at);
  // Bytes of the character starting at `at` (1 for a malformed byte).
  static std::size_t CharBytes(std::string_view text, std::size_t at);

  static std::string_view TrimStart(std::string_view text);
  static std::string_view TrimEnd(std::string_view text);
  static std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }
  static bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }
  // Leading U+0020 only; tabs do not count.
  static std::size_t LeadingSpaces(std::string_view text);
  // Characters (UTF-16 code units) before the first non-white character.
  static int LeadingWhiteChars(std::string_view text);
  // The text as UTF-16 code units would count it.
  static int Length(std::string_view text);
};

}  // namespace tirsane::markdown::detail
