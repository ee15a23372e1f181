#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// Saving a yard and deleting one.
class IYardCommands {
 public:
  virtual ~IYardCommands() = default;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
