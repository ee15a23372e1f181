/*
 * Declares one adapter that can be registered under either of two interfaces while a single
 * settings port does the work. It keeps no copy of a setting, so each read goes back to the port.
 */
#pragma once

#include <memory>

#include "modules/monitor/contracts/IAlertThresholdStore.h"
#include "modules/monitor/contracts/IFaultRetention.h"
#include "modules/monitor/contracts/IMonitorSettingsCommands.h"

namespace modules::monitor {

// The retention and the alert threshold over the relayed settings port.
class SettingsThroughUseCases final : public IFaultRetention, public IAlertThresholdStore {
 public:
  explicit SettingsThroughUseCases(std::shared_ptr<IMonitorSettingsCommands> settings);

  base::Task<std::optional<base::TimeSpan>> GetRetentionAsync(base::CancellationToken cancellation) override;
  base::Task<> SetRetentionAsync(base::TimeSpan retention, base::CancellationToken cancellation) override;

 private:
  // Shared, because several adapters may be built over the same port.
  std::shared_ptr<IMonitorSettingsCommands> settings_;
};

}  // namespace modules::monitor
