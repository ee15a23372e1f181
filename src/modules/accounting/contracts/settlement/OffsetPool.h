#pragma once

#include "base/Decimal.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Offset.h"

namespace modules::accounting {

// The funding of an offset: whether it may be posted, and what one cost line may still take of it.
class OffsetPool {
 public:
  // Why the offset may not be posted, or none. It posts only when its cost side takes exactly what its
  // funding provides; the first check counts the funding allocations only, so funding that sums to
  // zero passes it.
  static base::wire::NullableText Refuse(const Offset& offset);
  // The smaller of what is wanted and what is left (what is left on a tie), never below zero.
  static base::Decimal Take(const base::Decimal& wanted, const base::Decimal& left);
};

}  // namespace modules::accounting
