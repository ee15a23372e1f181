#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rows/OperationsStatus.h"

namespace modules::haulvane {

// The status line's read, given the yard shown and the yard opened last.
class IOperationsStatus {
 public:
  virtual ~IOperationsStatus() = default;
  virtual base::Task<std::optional<OperationsStatus>> ReadAsync(
      base::wire::NullableText yardId, base::wire::NullableText lastOpenedYardId,
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
