#pragma once

#include <string>

#include "base/wire/Types.h"
#include "modules/accounting/contracts/hosting/AccountingModuleId.h"

namespace modules::accounting {

// A place in the module, optionally with the record to show there. Ids compare exactly.
struct AccountingDestination {
  AccountingModuleId Module = AccountingModuleId::Dashboard;
  base::wire::NullableText Id;  // such as an organization id; a host may ignore it

  bool operator==(const AccountingDestination&) const = default;
  // "Dashboard", or "Organizations(ORG-12)" with an id.
  std::string ToString() const { return NameOf(Module) + (Id ? "(" + *Id + ")" : std::string()); }
};

}  // namespace modules::accounting
