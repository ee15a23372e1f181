/*
 * Turns the text of a JSON member name into the integer value of an enumeration key. ReadEnumKey
 * trims the name, then tries an exact member name, a signed decimal number and a comma-separated
 * list whose values are OR-ed. Text that is all digits after its sign never reaches the list.
 */
#include "base/wire/EnumMap.h"

#include <charconv>
#include <limits>

namespace base::wire::detail {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

bool ReadEnumKey(std::string_view name, std::span<const std::int64_t> values,
                 std::span<const std::string_view> names, std::int64_t low, std::int64_t high,
                 std::int64_t& key) {
  const std::string_view text = Trimmed(name);
  if (text.empty()) return false;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) {
      // `values` runs parallel to `names`, so it must be at least as long; the first match wins.
      key = values[i];
      return true;
    }
  // A number, whether or not a member has it.
  std::string_view digits = text;
  const bool negative = digits.front() == '-';
  if (negative || digits.front() == '+') digits.remove_prefix(1);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    // With the magnitude within int64, the negation below cannot overflow.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    const auto number = static_cast<std::int64_t>(magnitude);
    key = negative ? -number : number;
    // `key` is already set when the range refuses it: 300 against 0..255 stores 300 and returns
    // false, so callers must go by the result.
    return key >= low && key <= high;
  }
  // Member names joined with commas, in any letter case.
  std::int64_t combined = 0;
  // The `<=` gives a trailing comma one more, empty part, so "A," is refused unless some name is
  // empty.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view part = Trimmed(text.substr(start, comma - start));
    bool found = false;
    for (std::size_t i = 0; i < names.size() && !found; ++i)
      if (SameIgnoringCase(names[i], part)) {
        combined |= values[i];
        found = true;
      }
    if (!found) return false;
    start = comma + 1;
  }
  key = combined;
  return true;
}

}  // namespace base::wire::detail
