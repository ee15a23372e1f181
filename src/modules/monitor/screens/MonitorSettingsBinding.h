#pragma once

#include <cstdint>
#include <memory>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"

namespace application {
class PendingWork;
}
namespace host {
class SettingsStore;
}

namespace modules::monitor {

class IFaultRetention;

// Keeps "monitor.occurrencesKeptDays" and the install's retention in step: a load puts the install's
// value in the store's User layer, and a later edit to a positive day count other than the one in
// force is sent back. Nothing is sent before the first load.
class MonitorSettingsBinding {
 public:
  MonitorSettingsBinding(std::shared_ptr<host::SettingsStore> host,
                         std::shared_ptr<IFaultRetention> retention,
                         std::shared_ptr<application::PendingWork> pending);

  base::Task<> LoadAsync(base::CancellationToken cancellation);
  base::Task<> SaveAsync(std::int32_t days);
  // The install's retention was not read (the module's load failed): until a load succeeds edits are not
  // sent, and the settings page says so above the row.
  void LoadFailed();

  bool Loaded() const { return loaded_; }
  std::int32_t LastKnown() const { return lastKnown_; }

 private:
  void OnChanged();

  std::shared_ptr<host::SettingsStore> host_;
  std::shared_ptr<IFaultRetention> retention_;
  std::shared_ptr<application::PendingWork> pending_;
  bool loaded_ = false;
  std::int32_t lastKnown_ = 0;
  // Dropped with the binding: the store outlives the module.
  base::EventSubscription changed_;
};

}  // namespace modules::monitor
