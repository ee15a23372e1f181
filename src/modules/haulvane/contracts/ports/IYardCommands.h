/*
 * Declares the abstract writes on yards, answering a save with an optional record and a deletion
 * with nullable text.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rows/YardSaved.h"
#include "modules/haulvane/contracts/yards/Yard.h"

namespace modules::haulvane {

// Saving a yard and deleting one.
class IYardCommands {
 public:
  virtual ~IYardCommands() = default;
  // The flag create has no default, so each caller must say whether the draft is a new yard.
  virtual base::Task<std::optional<YardSaved>> SaveAsync(std::optional<Yard> draft, bool create,
                                                         base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
