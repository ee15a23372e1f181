/*
 * Derives two display texts from charge codes, the family prefix and a note on tariff use, without
 * keeping any state.
 */
#include "modules/accounting/contracts/pricing/ChargeCodeRules.h"

#include "base/Text.h"

namespace modules::accounting {

std::string ChargeCodeRules::FamilyOf(std::string_view code) {
  // Only the first hyphen counts: "frt-20-a" still gives "FRT".
  const std::size_t hyphen = code.find('-');
  if (hyphen == std::string_view::npos || hyphen == 0) return {};
  return base::ToUpperInvariant(base::Trim(code.substr(0, hyphen)));
}

// A code not yet saved keeps the default count of 0 and gets the first sentence.
std::string ChargeCodeRules::EditNote(const ChargeCode& code) {
  if (code.TariffCount == 0) return "No tariff uses this code yet.";
  return std::to_string(code.TariffCount) +
         " tariffs use this code. Editing it does not restate lines already rated.";
}

}  // namespace modules::accounting
