#pragma once

#include <cstdint>
#include <string>

#include "base/Decimal.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"

namespace modules::accounting {

// One open line of an invoice (it funds an offset) or of a bill (it spends the pool), as the offset
// composer shows and changes it. Only Amount changes while the composer works on it.
struct OffsetLine {
  std::string DocumentId;
  DocumentLine Line;
  // What is still open on the line: the most it can fund or take. Never below zero.
  base::Decimal OpenAmount;
  // What the line funds or takes; zero leaves it out of the offset.
  base::Decimal Amount;
  // Shown on cost rows.
  base::Decimal Balance;
  // 2 ticked, 1 part ticked, anything else clear.
  std::int32_t Tick = 0;
};

}  // namespace modules::accounting
