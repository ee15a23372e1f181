#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A kind of charge with the ledger accounts its income and expense post to. Saved with the empty Id it
// is a new one.
struct ChargeCode {
  QX_WIRE_RECORD(ChargeCode);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Code);  // a family, a hyphen and a suffix: "FRT-20"
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, IncomeAccount);   // an account code, or empty
  QX_MEMBER(base::wire::NullableText, ExpenseAccount);  // an account code, or empty
  QX_MEMBER(bool, IsRetired) = false;
  QX_MEMBER(std::int32_t, TariffCount) = 0;  // filled by the install; the editor sends 0
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ChargeCode);
