/*
 * Turns ASCII text into Code 128 symbol values, and those into bar and space widths. Modules takes
 * its symbols from Symbols, which checks the text with CanEncode before choosing code sets, and
 * looks up their widths through Pattern. The one thing they share is a constant table.
 */
#include "tirsane/controls/Code128.h"

#include <array>

#include "base/Exceptions.h"

namespace tirsane {
namespace {

// Indexed by symbol value, so the order is part of the encoding; entry 106 is Stop, with seven
// widths.
constexpr std::array<std::string_view, 107> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213",  "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221",  "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313",  "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321",  "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121",  "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421",  "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114",  "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212",  "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311",  "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

}  // namespace

bool Code128::CanEncode(std::string_view value) {
  if (value.empty()) return false;
  for (char c : value) {
    // Any byte of 0x80 or above belongs to a character beyond ASCII.
    if (static_cast<unsigned char>(c) > 127) return false;
  }
  return true;
}

std::vector<int> Code128::Symbols(std::string_view value) {
  if (!CanEncode(value)) {
    throw base::ArgumentException("Code 128 encodes a non-empty value of ASCII 0\u2013127 only.", "value");
  }
  std::vector<int> symbols;
  symbols.reserve(value.size() + 4);
  bool setA = static_cast<unsigned char>(value.front()) < 32;
  symbols.push_back(setA ? StartA : StartB);
  for (char ch : value) {
    int c = static_cast<unsigned char>(ch);
    // Set A lacks 96–127 and set B lacks 0–31. The two agree on 32–95, so the current set is kept
    // until a character needs the other.
    if (c < 32 && !setA) {
      symbols.push_back(CodeA);
      setA = true;
    } else if (setA && c >= 96) {
      symbols.push_back(CodeB);
      setA = false;
    }
    // Tab (9) becomes 73 in set A; "A" (65) becomes 33 in either set.
    symbols.push_back(setA && c < 32 ? c + 64 : c - 32);
  }
  // The start symbol and the first symbol after it both weigh 1. For "A": 104 + 1 × 33 = 137, and
  // 137 % 103 = 34, giving 104, 33, 34, 106.
  long sum = symbols.front();
  for (size_t i = 1; i < symbols.size(); ++i) sum += static_cast<long>(i) * symbols[i];
  symbols.push_back(static_cast<int>(sum % 103));
  symbols.push_back(Stop);
  return symbols;
}

std::vector<int> Code128::Modules(std::string_view value) {
  std::vector<int> modules;
  for (int symbol : Symbols(value)) {
    for (char digit : Pattern(symbol)) modules.push_back(digit - '0');
  }
  return modules;
}

std::string_view Code128::Pattern(int symbol) {
  if (symbol < 0 || symbol >= static_cast<int>(kPatterns.size())) return {};
  return kPatterns[static_cast<size_t>(symbol)];
}

}  // namespace tirsane
