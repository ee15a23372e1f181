#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A charge code as the haulage editors offer it, with the accounts it posts to.
struct ChargeCodeSummary {
  QX_WIRE_RECORD(ChargeCodeSummary);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(bool, IsRetired) = false;
  QX_MEMBER(base::wire::NullableText, IncomeAccount, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, ExpenseAccount, WhenMissing(std::string())) = std::string();
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ChargeCodeSummary);
