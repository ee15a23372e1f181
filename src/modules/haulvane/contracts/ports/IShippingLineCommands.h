#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// Saving a shipping line and deleting one by its organisation.
class IShippingLineCommands {
 public:
  virtual ~IShippingLineCommands() = default;
  virtual base::Task<> DeleteAsync(base::wire::NullableText organizationId,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
