#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/PayRunOutcome.h"

namespace modules::accounting {

// Bill approval and pay runs.
class IBillCommands {
 public:
  virtual ~IBillCommands() = default;
  // The install's refusal sentence, or none when the bill was approved.
  virtual base::Task<base::wire::NullableText> ApproveAsync(base::wire::NullableText number,
                                                            base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<PayRunOutcome>> CommitPayRunAsync(
      base::wire::List<base::wire::NullableText> numbers, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
