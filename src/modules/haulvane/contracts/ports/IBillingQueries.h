/*
 * Declares the billing list's asynchronous read as an abstract interface; the call takes no filter
 * or page, only an optional cancellation token.
 */
#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/billing/BillingRow.h"

namespace modules::haulvane {

// The billing list.
class IBillingQueries {
 public:
  virtual ~IBillingQueries() = default;
  virtual base::Task<base::wire::RecordList<BillingRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
