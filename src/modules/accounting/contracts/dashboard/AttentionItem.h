#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"
#include "modules/accounting/contracts/dashboard/AttentionKind.h"

namespace modules::accounting {

// One thing that needs the user's attention, and where activating it leads.
struct AttentionItem {
  QX_WIRE_RECORD(AttentionItem);
  QX_MEMBER(base::wire::NullableText, Key);
  QX_MEMBER(base::wire::NullableText, Title);
  QX_MEMBER(base::wire::NullableText, Detail);  // shown after the title when not empty
  QX_MEMBER(AttentionKind, Kind) = AttentionKind::All;
  QX_MEMBER(std::optional<AccountingModuleTarget>, Target);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::AttentionItem);
