#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/hosting/AccountingModuleId.h"

namespace modules::accounting {

// A place in the module that a dashboard row leads to: a destination's name and the record to open
// there (none opens the destination alone).
struct AccountingModuleTarget {
  QX_WIRE_RECORD(AccountingModuleTarget);
  QX_MEMBER(base::wire::NullableText, Module);  // "Invoices", "journal", or the member's number
  QX_MEMBER(base::wire::NullableText, RecordKey);

  // The destination Module names, in any letter case or as the digits of a defined value; none for
  // anything else.
  std::optional<AccountingModuleId> ModuleId() const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::AccountingModuleTarget);
