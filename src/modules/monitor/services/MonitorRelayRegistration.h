#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::monitor {

struct MonitorRelayRegistration {
  // One relay client per Monitor port over `relay`, made at once and added as singletons with plain
  // adds: IFaultCommands, IFaultIngest, IFaultStoreReads, IMonitorSettingsCommands.
  static base::ServiceCollection& AddRelayedMonitorPorts(base::ServiceCollection& services,
                                                         std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::monitor
