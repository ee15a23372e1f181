#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "host/composition/CompositionContext.h"
#include "host/composition/HaulvaneAppManifest.h"

namespace base {
class ServiceCollection;
}

namespace host {

// Registers the host's core services and runs a manifest's module compositions over them.
class HostComposition {
 public:
  // Keys no module composition may use.
  static constexpr std::array<std::string_view, 3> ReservedKeys = {"home", "settings", "host"};

  // Registers the host settings store (the given one, else the profile's) and the system clock; the
  // context carries no relay.
  static CompositionContext AddHostCore(base::ServiceCollection& services, const HaulvaneAppOptions& options,
                                        std::shared_ptr<IHostSettingsStore> hostSettings = nullptr,
                                        std::optional<ProcessVariables> variables = std::nullopt);
  // Validates the manifest, then runs Modules in order, then HeadlessModules, all over the same
  // collection and context.
  static base::ServiceCollection& AddManifest(base::ServiceCollection& services,
                                              const HaulvaneAppManifest& manifest,
                                              const CompositionContext& context);
  // Some composition is keyed "monitor": the composition root then adds the fault capture.
  static bool ReportsFaults(const HaulvaneAppManifest& manifest);
};

}  // namespace host
