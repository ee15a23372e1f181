/*
 * Gives a destination its text: the wire layer's enum name, and a rail label derived from that
 * name.
 */
#include "modules/accounting/contracts/hosting/AccountingModuleId.h"

namespace modules::accounting {

std::string NameOf(AccountingModuleId module) {
  std::string name;
  base::wire::ValueKind<AccountingModuleId>::Text(name, module);
  return name;
}

std::string Label(AccountingModuleId module) {
  std::string label;
  for (const char c : NameOf(module)) {
    // The first capital is kept because the label is still empty; in "ChartOfAccounts" only O and
    // A gain a space.
    if (!label.empty() && c >= 'A' && c <= 'Z') {
      label += ' ';
      label += static_cast<char>(c - 'A' + 'a');
    } else {
      label += c;
    }
  }
  return label;
}

}  // namespace modules::accounting
