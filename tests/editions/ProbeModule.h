#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Event.h"
#include "host/composition/IAcceleratorTarget.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/composition/ModuleComposition.h"

namespace application {
class PendingWork;
class RelayClient;
}  // namespace application
namespace host {
class SettingsStore;
}
namespace tirsane {
class FrameDispatcher;
class UiElement;
}  // namespace tirsane

namespace editions_tests {

// What the probe module saw, shared with the test across threads.
struct ProbeLog {
  mutable std::mutex Mutex;
  // Every accelerator the module was handed, as its text form.
  std::vector<std::string> Accelerators;
  // The "<key>.greeting" setting each time the store changed.
  std::vector<std::string> Greetings;
  // One line per drawing of a page: "<caption>: <text> (<dialogs> dialogs)".
  std::vector<std::string> Drawn;
  // The messages of the module's failed work.
  std::vector<std::string> Faults;
  // The store the module's settings binding was handed.
  std::shared_ptr<host::SettingsStore> Settings;
  int Composed = 0;

  std::vector<std::string> DrawnCopy() const;
  std::vector<std::string> AcceleratorsCopy() const;
  std::vector<std::string> GreetingsCopy() const;
  std::vector<std::string> FaultsCopy() const;
};

// A hosted module made for the edition tests: its rail offers "Overview" (the landing page), "Orders"
// (loads its rows over the relay, tracked by the module's own pending work), "Confirm" (opens a dialog)
// and "After"; it takes
// accelerators and binds its one setting to the host's settings store.
class ProbeModule : public host::IHostedModule,
                    public host::IAcceleratorTarget,
                    public host::IPendingWorkSource {
 public:
  ProbeModule(std::string key, std::shared_ptr<application::RelayClient> relay,
              std::shared_ptr<host::SettingsStore> settings,
              std::shared_ptr<tirsane::FrameDispatcher> dispatcher, std::shared_ptr<ProbeLog> log);
  ~ProbeModule() override;

  // The composition keyed `key`: the module, its settings contributor and a count in the log.
  static host::ModuleComposition Composition(std::string key, std::shared_ptr<ProbeLog> log);

  std::string Key() const override { return key_; }
  std::string Label() const override { return "Probe " + key_; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::Apps; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  base::Task<> LoadAsync(base::CancellationToken cancellationToken) override;
  bool HandleAccelerator(const tirsane::KeyEvent& e) override;
  std::shared_ptr<application::PendingWork> Pending() const override { return pending_; }

 private:
  class Page;
  class ProbeShell;
  std::shared_ptr<tirsane::UiElement> PageFor(const std::string& caption);
  base::Task<> LoadOrdersAsync(std::shared_ptr<Page> page);

  std::string key_;
  std::shared_ptr<application::RelayClient> relay_;
  std::shared_ptr<host::SettingsStore> settings_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<ProbeLog> log_;
  std::shared_ptr<application::PendingWork> pending_;
  std::shared_ptr<ProbeShell> shell_;
  base::EventSubscription settingsChanged_;
};

}  // namespace editions_tests
