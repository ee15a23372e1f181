/*
 * Chooses where an app's faults are captured, by looking at its manifest and at the services
 * registered so far. It ends in one of three ways: nothing changes, the offline log's logger
 * factory is added, or Monitor's capture is. It has to run after the compositions, since a sink
 * registered later would not be seen.
 */
#include "editions/FaultCaptureHook.h"

#include <algorithm>
#include <typeindex>

#include "base/ServiceCollection.h"
#include "base/logging/ILoggerFactory.h"
#include "editions/OfflineFaultLog.h"
#include "host/composition/HostComposition.h"
#include "host/data/OfflineRelay.h"
#include "modules/monitor/capture/MonitorFaultCaptureRegistration.h"
#include "modules/monitor/contracts/IFaultIngest.h"
#include "modules/monitor/contracts/IFaultStore.h"

namespace editions {

namespace {

template <class... T>
bool HasAny(const base::ServiceCollection& services) {
  const auto& descriptors = services.Descriptors();
  return std::any_of(descriptors.begin(), descriptors.end(), [](const base::ServiceDescriptor& d) {
    // The fold matches a descriptor against any of the listed types, so either an ingest or a
    // store is enough.
    return ((d.ServiceType == std::type_index(typeid(T))) || ...);
  });
}

}  // namespace

void FaultCaptureHook::Run(base::ServiceCollection& services, const host::HaulvaneAppManifest& manifest,
                           const host::CompositionContext&) {
  if (!host::HostComposition::ReportsFaults(manifest) ||
      !HasAny<modules::monitor::IFaultIngest, modules::monitor::IFaultStore>(services))
    return;
  if (HasAny<host::OfflineRelay>(services)) {
    // Leaves a logger factory that is already registered in place.
    services.TryAddSingleton<base::ILoggerFactory>(OfflineFaultLog::Loggers());
    return;
  }
  modules::monitor::MonitorFaultCaptureRegistration::AddMonitorFaultCapture(services, manifest.Title);
}

}  // namespace editions
