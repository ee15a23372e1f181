#include "editions/FaultCaptureHook.h"

#include <algorithm>
#include <typeindex>

#include "base/ServiceCollection.h"
#include "host/composition/HostComposition.h"
#include "modules/monitor/capture/MonitorFaultCaptureRegistration.h"
#include "modules/monitor/contracts/IFaultIngest.h"
#include "modules/monitor/contracts/IFaultStore.h"

namespace editions {

namespace {

bool HasFaultSink(const base::ServiceCollection& services) {
  const auto& descriptors = services.Descriptors();
  return std::any_of(descriptors.begin(), descriptors.end(), [](const base::ServiceDescriptor& d) {
    return d.ServiceType == std::type_index(typeid(modules::monitor::IFaultIngest)) ||
           d.ServiceType == std::type_index(typeid(modules::monitor::IFaultStore));
  });
}

}  // namespace

void FaultCaptureHook::Run(base::ServiceCollection& services, const host::HaulvaneAppManifest& manifest,
                           const host::CompositionContext&) {
  if (!host::HostComposition::ReportsFaults(manifest) || !HasFaultSink(services)) return;
  modules::monitor::MonitorFaultCaptureRegistration::AddMonitorFaultCapture(services, manifest.Title);
}

}  // namespace editions
