#pragma once

#include <cstdint>

#include "base/Decimal.h"
#include "base/wire/Record.h"

namespace modules::accounting {

// The figures over all invoices.
struct InvoiceTotals {
  QX_WIRE_RECORD(InvoiceTotals);
  QX_MEMBER(base::Decimal, Outstanding);
  QX_MEMBER(std::int32_t, OverdueCount) = 0;
  QX_MEMBER(base::Decimal, OverdueValue);  // what the overdue invoices still owe
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceTotals);
