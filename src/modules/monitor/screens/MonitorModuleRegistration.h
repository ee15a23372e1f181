#pragma once

namespace base {
class ServiceCollection;
}

namespace modules::monitor {

struct MonitorModuleRegistration {
  // Try-adds the system clock, the hosted module with its settings contributor, and the module itself
  // as the same instance as its hosted-module row. The relayed ports come from AddMonitorClient.
  static base::ServiceCollection& AddMonitorModule(base::ServiceCollection& services);
};

}  // namespace modules::monitor
