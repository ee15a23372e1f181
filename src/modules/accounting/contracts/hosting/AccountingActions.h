#pragma once

#include <string>
#include <string_view>

namespace modules::accounting {

// The permission-guarded actions and the words that name them.
class AccountingActions {
 public:
  // "approve bills" for "bills.approve", and so on; any other key (compared exactly) is its own verb.
  static std::string Verb(std::string_view actionKey);
};

}  // namespace modules::accounting
