#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/billing/BillingOutcome.h"

namespace modules::haulvane {

// Raising an invoice from the charges picked in the billing list.
class IBillingCommands {
 public:
  virtual ~IBillingCommands() = default;
  virtual base::Task<std::optional<BillingOutcome>> RaiseAsync(
      base::wire::List<base::wire::NullableText> chargeIds, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
