/*
 * Asynchronous changes to charge codes, where saving answers with an outcome and retiring only
 * completes.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"
#include "modules/accounting/contracts/pricing/ChargeCodeOutcome.h"

namespace modules::accounting {

// Saving and retiring charge codes.
class IChargeCodeCommands {
 public:
  virtual ~IChargeCodeCommands() = default;
  // The outcome is optional, so test it before reading it.
  virtual base::Task<std::optional<ChargeCodeOutcome>> SaveAsync(
      std::optional<ChargeCode> code, base::CancellationToken cancellation = {}) = 0;
  // Has no result value in which to return a refusal.
  virtual base::Task<> RetireAsync(base::wire::NullableText id,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
