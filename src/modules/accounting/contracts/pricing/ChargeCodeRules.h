#pragma once

#include <string>
#include <string_view>

#include "modules/accounting/contracts/pricing/ChargeCode.h"

namespace modules::accounting {

// What the charge-code pages show of a code.
class ChargeCodeRules {
 public:
  // The text before the first hyphen-minus, trimmed and in capitals: "frt-20" is "FRT"; empty when
  // there is no hyphen or the text starts with one.
  static std::string FamilyOf(std::string_view code);
  // The note about the tariffs that use the code. The count is never made singular.
  static std::string EditNote(const ChargeCode& code);
};

}  // namespace modules::accounting
