#pragma once

#include <cstdint>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One line of a financial statement: an account, a heading (no account) or a total.
struct ReportLine {
  QX_WIRE_RECORD(ReportLine);
  QX_MEMBER(base::wire::NullableText, Label);
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(base::wire::NullableText, AccountCode);
  QX_MEMBER(std::int32_t, Depth) = 0;  // the indentation level, 0 outermost
  QX_MEMBER(bool, IsTotal) = false;
  QX_COMPUTED(IsDrillable);

  bool IsDrillable() const { return AccountCode.has_value() && !IsTotal; }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ReportLine);
