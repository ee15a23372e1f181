#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/monitor/contracts/Fault.h"

namespace modules::monitor {

// Stores one occurrence on the install, which groups it by its fingerprint. May raise
// FaultRefusedException.
class IFaultIngest {
 public:
  virtual ~IFaultIngest() = default;
  virtual base::Task<> IngestAsync(Fault fault, base::CancellationToken cancellation) = 0;
};

}  // namespace modules::monitor
