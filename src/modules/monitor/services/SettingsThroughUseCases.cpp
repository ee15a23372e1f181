/*
 * Passes retention reads and writes straight to the settings port, adding no caching, validation
 * or conversion.
 */
#include "modules/monitor/services/SettingsThroughUseCases.h"

#include "base/Exceptions.h"

namespace modules::monitor {

SettingsThroughUseCases::SettingsThroughUseCases(std::shared_ptr<IMonitorSettingsCommands> settings)
    : settings_(std::move(settings)) {
  // The member is checked, not the parameter, which is already empty after the move.
  base::ThrowIfNull(settings_, "settings");
}

base::Task<std::optional<base::TimeSpan>> SettingsThroughUseCases::GetRetentionAsync(
    base::CancellationToken cancellation) {
  // The port's own task is returned, so an empty optional reaches the caller unchanged.
  return settings_->GetRetentionAsync(std::move(cancellation));
}

base::Task<> SettingsThroughUseCases::SetRetentionAsync(base::TimeSpan retention,
                                                        base::CancellationToken cancellation) {
  return settings_->SetRetentionAsync(retention, std::move(cancellation));
}

}  // namespace modules::monitor
