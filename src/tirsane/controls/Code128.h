#pragma once

#include <string_view>
#include <vector>

namespace tirsane {

// The Code 128 encoder: text to symbol values, and symbol values to bar and space widths in modules.
// Only code sets A and B are used, switching with CODE A and CODE B where a character needs it.
class Code128 {
 public:
  static constexpr int StartA = 103;
  static constexpr int StartB = 104;
  static constexpr int CodeA = 101;
  static constexpr int CodeB = 100;
  static constexpr int Stop = 106;

  // Non-empty and every character in ASCII 0–127.
  static bool CanEncode(std::string_view value);
  // Start, data and code changes, check symbol, stop. Refuses what CanEncode refuses with an argument
  // error naming "value".
  static std::vector<int> Symbols(std::string_view value);
  // Widths of all symbols' bars and spaces in order, starting with a bar.
  static std::vector<int> Modules(std::string_view value);
  // The symbol's widths, bar first: six digits summing to 11, or seven summing to 13 for Stop.
  // Empty outside 0–106.
  static std::string_view Pattern(int symbol);
};

}  // namespace tirsane
