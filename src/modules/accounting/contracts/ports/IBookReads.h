/*
 * Two separate asynchronous reads that take only a cancellation token, so a caller has to do its
 * own narrowing of the results.
 */
#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"

namespace modules::accounting {

// The accounting periods and the ids of the reconciliations.
class IBookReads {
 public:
  virtual ~IBookReads() = default;
  virtual base::Task<base::wire::RecordList<AccountingPeriod>> PeriodsAsync(
      base::CancellationToken cancellation = {}) = 0;
  // Gives ids alone, and an entry can be null.
  virtual base::Task<base::wire::List<base::wire::NullableText>> ReconciliationIdsAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
