#pragma once

#include <optional>
#include <string_view>

#include "modules/accounting/contracts/hosting/AccountingModuleId.h"

namespace modules::accounting {

// A module named in a record's text, read the way the install writes it: a member name in any letter
// case, or a decimal number taken as the value even when no member has it, so that the navigator, not
// the page, refuses an unknown destination. Blanks around it are ignored; anything else is none.
class ModuleText {
 public:
  static std::optional<AccountingModuleId> Parse(std::string_view text);
};

}  // namespace modules::accounting
