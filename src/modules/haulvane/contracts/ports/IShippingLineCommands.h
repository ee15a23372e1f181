/*
 * Declares the abstract writes on shipping lines, with saving answered by an optional record and
 * deletion by a task without a value.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/ShippingLineSaved.h"
#include "modules/haulvane/contracts/rows/ShippingLineSave.h"

namespace modules::haulvane {

// Saving a shipping line and deleting one by its organisation.
class IShippingLineCommands {
 public:
  virtual ~IShippingLineCommands() = default;
  virtual base::Task<std::optional<ShippingLineSaved>> SaveAsync(
      std::optional<ShippingLineSave> save, base::CancellationToken cancellation = {}) = 0;
  // The key is the organisation's id, matching how IShippingLineQueries looks up a line's linked
  // terminals.
  virtual base::Task<> DeleteAsync(base::wire::NullableText organizationId,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
