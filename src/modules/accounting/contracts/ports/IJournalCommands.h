/*
 * An asynchronous reversal that names the entry by id and month and answers with an optional
 * journal entry.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"

namespace modules::accounting {

// Reversing a journal entry.
class IJournalCommands {
 public:
  virtual ~IJournalCommands() = default;
  // The month is text, as in IJournalQueries::MonthAsync, and is passed separately from the date,
  // which is required.
  virtual base::Task<std::optional<JournalEntry>> ReverseAsync(base::wire::NullableText entryId,
                                                               base::wire::NullableText month,
                                                               base::DateOnly on,
                                                               base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
