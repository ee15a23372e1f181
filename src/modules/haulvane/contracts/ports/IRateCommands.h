#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/RateSaved.h"

namespace modules::haulvane {

// Saving a rate ("create" for a new one) and deleting one. Not Accounting's port of the same name.
class IRateCommands {
 public:
  virtual ~IRateCommands() = default;
  virtual base::Task<std::optional<RateSaved>> SaveAsync(std::optional<Rate> rate, bool create,
                                                         base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> DeleteAsync(base::wire::NullableText id,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
