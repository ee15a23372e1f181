/*
 * Reads and writes one host setting, LastAdministrationEnvironment, through the store given at
 * construction. No copy is kept, so Recall asks the store at each call.
 */
#include "editions/ProfileEnvironmentMemory.h"

#include "base/Exceptions.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/IHostSettingsStore.h"

namespace editions {

ProfileEnvironmentMemory::ProfileEnvironmentMemory(std::shared_ptr<host::IHostSettingsStore> hostSettings)
    : hostSettings_(std::move(hostSettings)) {
  // Checks the member, since the parameter has been moved from by now.
  base::ThrowIfNull(hostSettings_, "hostSettings");
}

std::optional<std::string> ProfileEnvironmentMemory::Recall() const {
  return hostSettings_->Get(host::HostSettingKeys::LastAdministrationEnvironment);
}

void ProfileEnvironmentMemory::Remember(const std::string& environmentId) {
  hostSettings_->Set(host::HostSettingKeys::LastAdministrationEnvironment, environmentId);
}

}  // namespace editions
