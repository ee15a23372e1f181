#pragma once

#include <memory>

#include "base/ServiceProvider.h"
#include "modules/monitor/contracts/Fault.h"
#include "modules/monitor/contracts/IFaultIngest.h"

namespace modules::monitor {

struct FaultSink {
  // The registered IFaultIngest, else the registered IFaultStore's fault write; InvalidOperationException
  // when there is neither.
  static std::shared_ptr<IFaultIngest> Resolve(base::ServiceProvider& services);
  // The fault within the capture limits: message 4000 characters, stack trace 32000, context 50
  // entries, and "unknown" for a blank app or module.
  static Fault Fit(Fault fault);

 private:
  class StoreIngest;
};

}  // namespace modules::monitor
