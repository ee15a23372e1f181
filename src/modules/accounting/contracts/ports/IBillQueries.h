/*
 * An asynchronous, cancellable read of bill summaries, narrowed by a status and a query text.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/BillStatus.h"
#include "modules/accounting/contracts/documents/BillSummary.h"

namespace modules::accounting {

// The bill roster.
class IBillQueries {
 public:
  virtual ~IBillQueries() = default;
  // The status is optional but has no default, so a caller without one passes std::nullopt.
  virtual base::Task<base::wire::RecordList<BillSummary>> RosterAsync(
      std::optional<BillStatus> status, base::wire::NullableText query,
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
