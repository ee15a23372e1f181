#pragma once

#include <cstdint>
#include <string>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/ledger/AccountKind.h"

namespace modules::accounting {

// A ledger account; the other ledger records and the commands name it by Code.
struct Account {
  QX_WIRE_RECORD(Account);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(AccountKind, Kind) = AccountKind::Asset;
  QX_MEMBER(base::wire::NullableText, ParentCode);  // none for a top-level account
  QX_MEMBER(base::Decimal, Balance);
  QX_MEMBER(std::int32_t, EntryCount) = 0;  // how many journal entries post to it
  QX_MEMBER(bool, IsArchived) = false;
  QX_COMPUTED(CanDelete);
  QX_COMPUTED(DeleteRule);

  bool CanDelete() const { return EntryCount == 0; }
  // Why it cannot be deleted; the count is never made singular ("1 entries post ...").
  base::wire::NullableText DeleteRule() const {
    if (CanDelete()) return std::nullopt;
    return std::to_string(EntryCount) + " entries post to this account. Archive it instead.";
  }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Account);
