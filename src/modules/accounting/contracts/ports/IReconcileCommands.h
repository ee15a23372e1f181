#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/BankLineMatch.h"

namespace modules::accounting {

// Finishing a bank reconciliation.
class IReconcileCommands {
 public:
  virtual ~IReconcileCommands() = default;
  // The install's refusal sentence, or none when the reconciliation was finished.
  virtual base::Task<base::wire::NullableText> FinishAsync(base::wire::NullableText id,
                                                           base::wire::RecordList<BankLineMatch> matches,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
