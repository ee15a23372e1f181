#pragma once

#include "base/ServiceCollection.h"

namespace modules::monitor {

struct MonitorAgentToolRegistration {
  // Try-adds the system clock and, once, the Monitor toolset among the agent tool sources, built on
  // first request over the registered IFaultStoreReads, IFaultCommands and clock.
  static base::ServiceCollection& AddMonitorAgentTools(base::ServiceCollection& services);
};

}  // namespace modules::monitor
