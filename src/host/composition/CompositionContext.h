#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/launch/HaulvaneAppOptions.h"
#include "host/launch/ProcessVariables.h"

namespace application {
class RelayClient;
}

namespace host {

class IHostSettingsStore;

// What every module composition is handed: the launch options, the profile's host settings, the
// process variables (none: the process's own) and the install's relay (none: no data source).
struct CompositionContext {
  HaulvaneAppOptions Options;
  std::shared_ptr<IHostSettingsStore> HostSettings;
  std::optional<ProcessVariables> Variables;
  std::shared_ptr<application::RelayClient> Relay;

  bool operator==(const CompositionContext&) const = default;
  std::string ToString() const;
};

}  // namespace host
