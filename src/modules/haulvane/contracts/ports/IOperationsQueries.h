#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"

namespace modules::haulvane {

// The operations snapshot behind the Today dashboard.
class IOperationsQueries {
 public:
  virtual ~IOperationsQueries() = default;
  virtual base::Task<std::optional<OperationsSnapshot>> SnapshotAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
