/*
 * Asynchronous changes to a tariff, found by its id: one call saves a new version and the other
 * sets an end date, and both answer with an optional RateOutcome.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/pricing/RateOutcome.h"

namespace modules::accounting {

// Tariff versions. Accounting's own rate port, whatever other modules call theirs.
class IRateCommands {
 public:
  virtual ~IRateCommands() = default;
  // The rate travels as text, so a caller can pass input that is not a number.
  virtual base::Task<std::optional<RateOutcome>> SaveNewVersionAsync(
      base::wire::NullableText tariffId, std::optional<base::DateOnly> from,
      base::wire::NullableText rateText, base::wire::NullableText unit,
      base::CancellationToken cancellation = {}) = 0;
  // The date may be absent, but the argument itself cannot be left out.
  virtual base::Task<std::optional<RateOutcome>> EndDateAsync(base::wire::NullableText tariffId,
                                                              std::optional<base::DateOnly> on,
                                                              base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
