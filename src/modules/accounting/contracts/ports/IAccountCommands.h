#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// Deleting and archiving ledger accounts.
class IAccountCommands {
 public:
  virtual ~IAccountCommands() = default;
  // The install's refusal sentence, or none when the account was deleted.
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText code,
                                                           base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> ArchiveAsync(base::wire::NullableText code,
                                    base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
