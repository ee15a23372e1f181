/*
 * Abstract port for the two commands that change settlements: one records an offset and answers
 * with an outcome, the other reverses a settlement and answers with nothing.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/Offset.h"
#include "modules/accounting/contracts/settlement/SettlementKind.h"
#include "modules/accounting/contracts/settlement/SettlementOutcome.h"

namespace modules::accounting {

// Offsets and reversals of settlements.
class ISettlementCommands {
 public:
  virtual ~ISettlementCommands() = default;
  virtual base::Task<std::optional<SettlementOutcome<Offset>>> OffsetAsync(
      std::optional<Offset> offset, base::CancellationToken cancellation = {}) = 0;
  // The task carries no value, so a caller learns of a refusal by exception, over the relay an
  // AccountingRefusedException.
  virtual base::Task<> ReverseAsync(SettlementKind kind, base::wire::NullableText id,
                                    base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
