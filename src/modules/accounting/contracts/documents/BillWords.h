#pragma once

#include <string>

#include "modules/accounting/contracts/documents/BillKind.h"
#include "modules/accounting/contracts/documents/BillStatus.h"

namespace modules::accounting {

// The words shown for a bill's status and kind; a value without one shows its number.
class BillWords {
 public:
  static std::string Of(BillStatus status);
  static std::string Of(BillKind kind);
};

}  // namespace modules::accounting
