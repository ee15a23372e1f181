#pragma once

#include <memory>
#include <optional>

#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "host/settings/SettingsStore.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/ISettingsCommands.h"
#include "modules/communications/contracts/ISettingsStore.h"

namespace modules::communications {

// Keeps three of the install's sending settings in step with the host's settings store: loads them in,
// and sends an edit of any of them back. Runs on the main thread.
class CommunicationsSettingsBinding {
 public:
  // Missing arguments throw ArgumentNullException, checked in the order save, host, module, pending.
  CommunicationsSettingsBinding(std::shared_ptr<host::SettingsStore> host,
                                std::shared_ptr<ISettingsStore> module,
                                std::shared_ptr<ISettingsCommands> save,
                                std::shared_ptr<application::PendingWork> pending);
  CommunicationsSettingsBinding(const CommunicationsSettingsBinding&) = delete;
  CommunicationsSettingsBinding& operator=(const CommunicationsSettingsBinding&) = delete;

  // Copies the install's values into the host store's User layer; the writes start no save.
  base::Task<> LoadAsync(base::CancellationToken cancellation);
  // `current` with the three values the host store now asks for; none when they are out of range. A
  // retry whose whole minutes the host still shows keeps its seconds.
  std::optional<CommunicationsSettings> Edited(const CommunicationsSettings& current) const;
  // Sends the three values over the install's current settings, after any save started before it.
  base::Task<> SaveAsync(CommunicationsSettings edited);
  // The install's values were not read (the module's load failed): until a load succeeds edits start no
  // save, and the settings page says so above the three rows.
  void LoadFailed();

 private:
  void OnChanged();

  std::shared_ptr<host::SettingsStore> host_;
  std::shared_ptr<ISettingsStore> module_;
  std::shared_ptr<ISettingsCommands> save_;
  std::shared_ptr<application::PendingWork> pending_;
  std::optional<CommunicationsSettings> loaded_;
  // The save started last; the next one waits for it, so edits reach the install in order.
  std::optional<base::Task<>> lastSave_;
  base::EventSubscription changed_;
};

}  // namespace modules::communications
