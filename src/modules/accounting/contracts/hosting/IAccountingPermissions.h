#pragma once

#include <string_view>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::accounting {

// The user's role permissions by action key ("bills.approve"). Callers treat an absent permissions
// object as allowing everything; nothing in this application implements it yet.
class IAccountingPermissions {
 public:
  virtual ~IAccountingPermissions() = default;
  virtual bool Allows(std::string_view actionKey) const = 0;
  // Loads or refreshes the permissions; the module awaits it before reading any page data.
  virtual base::Task<void> LoadAsync(base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
