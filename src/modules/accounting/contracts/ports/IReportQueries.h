/*
 * Abstract port with a single asynchronous call that runs one financial statement and hands back
 * the report, or none.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/ReportBasis.h"
#include "modules/accounting/contracts/books/ReportStatement.h"

namespace modules::accounting {

// Running a financial report.
class IReportQueries {
 public:
  virtual ~IReportQueries() = default;
  // The four arguments before the token stand in the same order as in the ReportQueries row of
  // AccountingOperations.h; keep the two in step.
  virtual base::Task<std::optional<Report>> RunAsync(ReportStatement statement,
                                                     base::wire::NullableText period, ReportBasis basis,
                                                     bool comparative,
                                                     base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
