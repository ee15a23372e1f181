#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::monitor {

struct MonitorClientRegistration {
  // The relayed ports, then IFaultStore, IFaultRetention and IAlertThresholdStore built on first
  // request over them (the last two as separate adapters), all with plain adds: calling it twice
  // registers everything twice and the later registrations win.
  static base::ServiceCollection& AddMonitorClient(base::ServiceCollection& services,
                                                   std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::monitor
