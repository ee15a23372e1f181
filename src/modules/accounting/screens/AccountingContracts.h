#pragma once

#include <array>
#include <string>

namespace markup {
class CarriedContracts;
}

namespace modules::accounting {

// The module's design contracts, carried beside the executable in contracts/accounting/: the lists and
// editors of charge codes, contacts and invoices read their documents through Carried().
class AccountingContracts {
 public:
  static const markup::CarriedContracts& Carried();
  static const std::array<std::string, 3>& Forms();
  static const std::array<std::string, 3>& Views();
};

}  // namespace modules::accounting
