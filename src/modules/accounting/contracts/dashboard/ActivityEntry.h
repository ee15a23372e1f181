#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"

namespace modules::accounting {

// One line of the book's recent activity and the record it concerns.
struct ActivityEntry {
  QX_WIRE_RECORD(ActivityEntry);
  QX_MEMBER(base::wire::NullableText, Key);
  QX_MEMBER(base::wire::NullableText, When);  // ready to show; never parsed
  QX_MEMBER(base::wire::NullableText, Description);
  QX_MEMBER(std::optional<AccountingModuleTarget>, Source);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ActivityEntry);
