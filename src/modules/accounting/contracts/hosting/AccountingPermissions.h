#pragma once

#include <string>
#include <string_view>

namespace modules::accounting {

// What an action the user's role does not allow says; the pages show it and disable the action.
class AccountingPermissions {
 public:
  // "Your role can't post to the journal — an Admin grants it in Settings › Permissions."
  static std::string Refusal(std::string_view actionKey);
};

}  // namespace modules::accounting
