#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/TimeSpan.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/composition/IWalkCommandSource.h"
#include "modules/monitor/contracts/AlertsSummary.h"
#include "modules/monitor/contracts/FaultGroup.h"

namespace application {
class PendingWork;
}
namespace base {
class TimeProvider;
}
namespace host {
class SettingsNavigator;
class SettingsStore;
}  // namespace host
namespace tirsane {
struct ShellDescription;
class UiElement;
}  // namespace tirsane

namespace modules::monitor {

class FaultsPage;
class IFaultCommands;
class IFaultRetention;
class IFaultStoreReads;
class MonitorSettingsBinding;
class MonitorShell;
class OverviewPage;

// The Monitor module as the host sees it: its shell and pages, loaded from the install's fault store
// and turning the pages' requests into port calls. Everything here runs on the frame thread; the work
// the pages start is tracked by the module's pending work, which keeps its faults and shows nothing.
class MonitorHostedModule : public host::IHostedModule,
                            public host::IPendingWorkSource,
                            public host::IWalkCommandSource {
 public:
  struct Parts {
    std::shared_ptr<MonitorShell> Shell;
    std::shared_ptr<OverviewPage> Overview;
    std::shared_ptr<FaultsPage> Faults;
    std::map<std::string, std::shared_ptr<tirsane::UiElement>> Pages;
    std::shared_ptr<application::PendingWork> Pending;

    bool operator==(const Parts&) const = default;
  };

  MonitorHostedModule(std::shared_ptr<IFaultStoreReads> faults, std::shared_ptr<IFaultCommands> commands,
                      std::shared_ptr<base::TimeProvider> clock,
                      std::shared_ptr<const tirsane::ShellDescription> shellDescription = nullptr,
                      std::shared_ptr<IFaultRetention> retention = nullptr,
                      std::shared_ptr<host::SettingsStore> hostSettings = nullptr,
                      std::optional<AlertsSummary> alerts = std::nullopt,
                      std::shared_ptr<host::SettingsNavigator> settingsNavigator = nullptr);
  ~MonitorHostedModule() override;

  std::string Key() const override { return "monitor"; }
  std::string Label() const override { return "Monitoring"; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::Dashboard; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  // Apps, counts, groups, then the retention when the binding exists; a failing step ends the load.
  base::Task<> LoadAsync(base::CancellationToken cancellation) override;
  std::shared_ptr<application::PendingWork> Pending() const override { return parts_.Pending; }
  // The other views of its filtered and tabbed pages.
  std::vector<host::WalkCommand> WalkCommands() const override;

  const Parts& Composed() const { return parts_; }
  // Null without both a retention port and a settings store.
  const std::shared_ptr<MonitorSettingsBinding>& Binding() const { return binding_; }

  // The Alerts page's body for the threshold the summary carries, else the default rule.
  static std::string AlertsNote(const std::optional<AlertsSummary>& alerts);
  // "an hour", "<n> hours" or "<n> minutes".
  static std::string Quiet(base::TimeSpan quiet);

 private:
  base::Task<> LoadPagesAsync(base::CancellationToken cancellation);
  base::Task<> ShowCountsAsync(base::CancellationToken cancellation);
  base::Task<> ShowFaultsAsync(base::CancellationToken cancellation);
  base::Task<> OpenAsync(FaultGroup group);
  base::Task<> WriteThenReloadAsync(std::function<base::Task<>()> write);
  void Copy(const FaultGroup& group);

  std::shared_ptr<IFaultStoreReads> faults_;
  std::shared_ptr<IFaultCommands> commands_;
  std::shared_ptr<base::TimeProvider> clock_;
  std::shared_ptr<MonitorSettingsBinding> binding_;
  Parts parts_;
  // Each load of a kind takes the next number; an answer applies only while its number is the latest,
  // so overlapping loads show the one started last whatever order the install answers in.
  std::uint64_t countsLoads_ = 0;
  std::uint64_t groupsLoads_ = 0;
  std::uint64_t occurrencesLoads_ = 0;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::monitor
