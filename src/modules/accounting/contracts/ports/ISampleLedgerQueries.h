/*
 * Abstract port that lists the sample-ledger templates in one asynchronous call, which takes
 * nothing but an optional cancellation token.
 */
#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/SampleLedger.h"

namespace modules::accounting {

// The sample-ledger templates.
class ISampleLedgerQueries {
 public:
  virtual ~ISampleLedgerQueries() = default;
  virtual base::Task<base::wire::RecordList<SampleLedger>> TemplatesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
