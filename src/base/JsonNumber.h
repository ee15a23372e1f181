#pragma once

#include <cstdint>
#include <string_view>

namespace base {

// The JSON number grammar and strict conversions of a number's text, shared by the reader, the
// writer and JsonValue. A conversion succeeds only when the whole text is in the target's form and
// range: "1.0" and "1e2" are not integers, and a double that overflows to infinity does not convert.
class JsonNumber {
 public:
  // True when `text` is exactly one number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  static bool IsValid(std::string_view text);

  static bool TryParse(std::string_view text, std::int32_t& value);
  static bool TryParse(std::string_view text, std::int64_t& value);
  static bool TryParse(std::string_view text, std::uint64_t& value);
  static bool TryParse(std::string_view text, double& value);
};

}  // namespace base
