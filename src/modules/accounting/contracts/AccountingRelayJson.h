#pragma once

#include "base/wire/Context.h"

namespace modules::accounting {

// The one serialiser of the accounting wire: camelCase member names matched exactly, every member
// written (nulls and computed members included) and computed members skipped on read, enumerations and
// numbers only as JSON numbers, dates as "yyyy-MM-dd", default escaping, nesting to 64 levels on read
// and on write; a failed read of text names the failing value's path, line and byte position. One
// shared context, built on first use and read-only afterwards; it knows the types declared here and
// no others.
class AccountingRelayJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::accounting
