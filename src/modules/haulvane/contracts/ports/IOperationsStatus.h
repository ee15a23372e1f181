#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::haulvane {

// The status line's read, given the yard shown and the yard opened last.
class IOperationsStatus {
 public:
  virtual ~IOperationsStatus() = default;
};

}  // namespace modules::haulvane
