#pragma once

#include <string>

#include "modules/monitor/contracts/Fault.h"
#include "modules/monitor/contracts/IFaultStoreReads.h"

namespace modules::monitor {

// The module's whole fault store: the reads with the fault write and the two group commands.
class IFaultStore : public IFaultStoreReads {
 public:
  virtual base::Task<> WriteFaultAsync(Fault fault, base::CancellationToken cancellation) = 0;
  virtual base::Task<> SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                            base::CancellationToken cancellation) = 0;
  virtual base::Task<> SetResolvedAsync(std::string fingerprint, bool resolved,
                                        base::CancellationToken cancellation) = 0;
};

}  // namespace modules::monitor
