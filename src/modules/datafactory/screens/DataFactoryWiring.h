#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/PageTable.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/LinkedServiceTally.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "modules/datafactory/contracts/TriggerSummary.h"
#include "modules/datafactory/screens/DataFactoryApp.h"
#include "modules/datafactory/screens/DataFactoryServices.h"

namespace application {
class PendingWork;
}
namespace base {
class ILogger;
}
namespace tirsane {
class UiElement;
class UiScene;
struct KeyEvent;
struct ShellDescription;
}  // namespace tirsane

namespace modules::datafactory {

class ILinkedServiceStoreReads;
class IPipelineStoreReads;
struct DataFactoryAppOptions;

// What the composition keeps for the module's lifetime: its pages by destination, the reactions that
// tie the pages' events to navigation, services and other pages, and the chain that refreshes after
// run changes one at a time. Pages never call each other; everything goes through here, and every
// asynchronous reaction is tracked by the module's pending work.
class DataFactoryWiring : public std::enable_shared_from_this<DataFactoryWiring> {
 public:
  // Builds the pages and the shell, subscribes the reactions, shows Home (one tracked navigation) and
  // returns the wiring holding the composed app. Each failed reaction is logged at Warning through
  // `logger` when there is one.
  static std::shared_ptr<DataFactoryWiring> Compose(
      const DataFactoryAppOptions& options, std::shared_ptr<IPipelineStoreReads> pipelines,
      std::shared_ptr<ILinkedServiceStoreReads> linkedServices, DataFactoryServices services,
      std::shared_ptr<const tirsane::ShellDescription> description, std::shared_ptr<base::ILogger> logger);
  ~DataFactoryWiring();

  DataFactoryApp& App() { return *app_; }
  const DataFactoryApp& App() const { return *app_; }

  // Shows the selected destination's page (a stub for one without a page) and refreshes it.
  base::Task<> NavigateAsync();
  base::Task<> RefreshAsync(std::string destination);
  // The linked services the install reports reachable, of all of them.
  base::Task<LinkedServiceTally> ServiceHealthAsync();
  base::Task<> RefreshStatusAsync(base::CancellationToken cancellation);
  base::Task<> AfterRunChangedAsync();
  base::Task<> AfterPipelineChangeAsync();
  base::Task<> ShowCreatedAsync(std::string pipelineId);
  base::Task<> PublishAsync();
  base::Task<> TriggerNowAsync(std::string pipelineId);
  // Shows the pipeline's graph in the builder when the install has one, then selects the builder.
  base::Task<> OpenBuilderAsync(std::string pipelineId);
  void ShowNewPipelineDialog();
  base::Task<> ToggleTriggerAsync(TriggerSummary trigger);
  // Tests every linked service, or one, then reads the services and the status line again.
  base::Task<> TestAllAsync();
  base::Task<> TestOneAsync(std::string linkedServiceId);
  // Opens the dataset's schema page when the install still knows it.
  base::Task<> OpenSchemaAsync(std::string datasetId);
  // Flips the alert's acknowledgement, then lists the alerts again.
  base::Task<> AckAsync(Alert alert);
  // Starts a new run from the failed activity and shows it; a refusal shows as a notice.
  base::Task<> RerunFromFailedAsync(RunSummary run);
  // Loads the pipelines, then the status line.
  base::Task<> LoadAsync(base::CancellationToken cancellation);
  // Chains a refresh after the last one queued, whatever that one ended with.
  base::Task<> QueueRunRefresh();
  // Control (or Super) with B flips the rail between compact and expanded.
  bool HandleAccelerator(const tirsane::KeyEvent& e);

  // The shell's scene, else the app's; throws InvalidOperationException with neither.
  tirsane::UiScene& Scene() const;
  void ShowDialog(std::shared_ptr<tirsane::UiElement> dialog) const;
  // A command the install refused (a relay fault): a dialog named after it says so with the install's
  // sentence, and the page stays as it was.
  void ShowRefused(const std::string& command, const std::string& sentence) const;
  // Starts tracking `task` under the operation's name, for the log line of its fault.
  void Track(std::string operation, base::Task<> task);

  // The page shown for `destination`, made on first use for one without a page of its own.
  std::shared_ptr<tirsane::UiElement> PageFor(const std::string& destination);

 private:
  DataFactoryWiring(std::shared_ptr<IPipelineStoreReads> pipelines,
                    std::shared_ptr<ILinkedServiceStoreReads> linkedServices, DataFactoryServices services,
                    std::shared_ptr<base::ILogger> logger);

  static base::Task<> Logged(std::shared_ptr<DataFactoryWiring> self, std::string operation,
                             base::Task<> task);
  base::Task<> RefreshAfterAsync(base::Task<> previous);
  using PageRefresh = std::function<base::Task<>(LinkedServiceTally)>;
  void AddPages();
  // Reads the linked-service health, then refreshes a page with it.
  base::Task<> AfterHealthAsync(PageRefresh refresh);
  void Wire();
  void WireBuilder();
  base::Task<> LoadBuilderAsync();
  void WireRecords();
  void ShowRuns();

  std::shared_ptr<IPipelineStoreReads> pipelines_;
  std::shared_ptr<ILinkedServiceStoreReads> linkedServices_;
  DataFactoryServices services_;
  std::shared_ptr<base::ILogger> logger_;
  std::shared_ptr<application::PendingWork> pending_;
  std::shared_ptr<DataFactoryShell> shell_;
  std::shared_ptr<HomePage> home_;
  std::shared_ptr<PipelinesPage> pipelinesPage_;
  std::shared_ptr<TriggersPage> triggersPage_;
  std::shared_ptr<BuilderPage> builder_;
  std::shared_ptr<NotebooksPage> notebooksPage_;
  std::shared_ptr<DatasetsPage> datasetsPage_;
  std::shared_ptr<LinkedServicesPage> linkedServicesPage_;
  std::shared_ptr<MonitoringPage> monitoringPage_;
  std::shared_ptr<AlertsPage> alertsPage_;
  std::shared_ptr<RunDetailPage> runDetail_;
  std::shared_ptr<DatasetDetailPage> datasetDetail_;
  std::shared_ptr<SettingsStubPage> settings_;
  std::optional<DataFactoryApp> app_;
  // The pages by rail row, each with its refresh; a row without a page gets a stub on first use.
  markup::PageTable pages_;
  std::mutex runGate_;
  base::Task<> runTail_ = base::Task<>::CompletedTask();
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::datafactory
