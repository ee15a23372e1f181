/*
 * Asynchronous dashboard reads: one gives the whole snapshot for a date and period, the other only
 * the profit and loss for a period.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/dashboard/ProfitAndLoss.h"

namespace modules::accounting {

// The dashboard snapshot and the profit and loss of a period.
class IDashboardQueries {
 public:
  virtual ~IDashboardQueries() = default;
  // The date and the period are separate arguments, and the period may be absent.
  virtual base::Task<std::optional<DashboardSnapshot>> LoadAsync(
      base::DateOnly asAt, std::optional<AccountingPeriod> period,
      base::CancellationToken cancellation = {}) = 0;
  // Lets a caller ask for another period's figures without requesting a whole snapshot.
  virtual base::Task<std::optional<ProfitAndLoss>> RebindPeriodAsync(
      std::optional<AccountingPeriod> period, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
