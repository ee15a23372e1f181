#include "editions/compositions/MonitorComposition.h"

#include "base/ServiceCollection.h"
#include "host/composition/CompositionContext.h"
#include "host/data/HaulvaneDataApi.h"
#include "modules/monitor/screens/MonitorModuleRegistration.h"
#include "modules/monitor/services/MonitorClientRegistration.h"
#include "modules/monitor/tools/MonitorAgentToolRegistration.h"

namespace editions {

namespace {

// The relay the host was handed, else the install's data address, else the offline relay that answers
// every call with the reason there is no data source.
std::shared_ptr<application::RelayClient> MonitorRelay(base::ServiceCollection& services,
                                                       const host::CompositionContext& context) {
  return context.Relay ? context.Relay : host::HaulvaneDataApi::ClientRelay(services, context);
}

}  // namespace

host::ModuleComposition::RegisterFunction MonitorComposition::Register() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    modules::monitor::MonitorClientRegistration::AddMonitorClient(services, MonitorRelay(services, context));
    modules::monitor::MonitorModuleRegistration::AddMonitorModule(services);
    modules::monitor::MonitorAgentToolRegistration::AddMonitorAgentTools(services);
  };
}

host::ModuleComposition::RegisterFunction MonitorComposition::RegisterClient() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    modules::monitor::MonitorClientRegistration::AddMonitorClient(services, MonitorRelay(services, context));
  };
}

}  // namespace editions
