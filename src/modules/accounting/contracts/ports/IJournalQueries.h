/*
 * An asynchronous, cancellable read of journal entries for one month.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"

namespace modules::accounting {

// The journal entries of a month.
class IJournalQueries {
 public:
  virtual ~IJournalQueries() = default;
  // The month is nullable text, not a date, so its type does not enforce a format.
  virtual base::Task<base::wire::RecordList<JournalEntry>> MonthAsync(
      base::wire::NullableText month, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
