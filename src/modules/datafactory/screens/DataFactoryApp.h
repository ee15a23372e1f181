#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class UiScene;
struct KeyEvent;
}  // namespace tirsane

namespace modules::datafactory {

class BuilderPage;
class AlertsPage;
class DataFactoryShell;
class DatasetDetailPage;
class DatasetsPage;
class HomePage;
class NotebooksPage;
class LinkedServicesPage;
class MonitoringPage;
class PipelinesPage;
class RunDetailPage;
class SettingsStubPage;
class TriggersPage;

// The composed module: its shell, its pages, the tracker of every reaction it starts and its data
// folder. Made once by the composition; pages that are not built yet have no member.
struct DataFactoryApp {
  using KeyHandler = std::function<bool(const tirsane::KeyEvent&)>;
  using StatusRefresher = std::function<base::Task<>(base::CancellationToken)>;

  DataFactoryApp(std::shared_ptr<DataFactoryShell> shell, std::shared_ptr<HomePage> home,
                 std::shared_ptr<PipelinesPage> pipelines, std::shared_ptr<BuilderPage> builder,
                 std::shared_ptr<NotebooksPage> notebooks, std::shared_ptr<DatasetsPage> datasets,
                 std::shared_ptr<LinkedServicesPage> linkedServices, std::shared_ptr<TriggersPage> triggers,
                 std::shared_ptr<MonitoringPage> monitoring, std::shared_ptr<AlertsPage> alerts,
                 std::shared_ptr<RunDetailPage> runDetail, std::shared_ptr<DatasetDetailPage> datasetDetail,
                 std::shared_ptr<SettingsStubPage> settings,
                 std::shared_ptr<application::PendingWork> pendingWork, std::string dataDir);

  std::shared_ptr<DataFactoryShell> Shell;
  std::shared_ptr<HomePage> Home;
  std::shared_ptr<PipelinesPage> Pipelines;
  std::shared_ptr<BuilderPage> Builder;
  std::shared_ptr<NotebooksPage> Notebooks;
  std::shared_ptr<DatasetsPage> Datasets;
  std::shared_ptr<LinkedServicesPage> LinkedServices;
  std::shared_ptr<TriggersPage> Triggers;
  std::shared_ptr<MonitoringPage> Monitoring;
  std::shared_ptr<AlertsPage> Alerts;
  std::shared_ptr<RunDetailPage> RunDetail;
  std::shared_ptr<DatasetDetailPage> DatasetDetail;
  std::shared_ptr<SettingsStubPage> Settings;
  std::shared_ptr<application::PendingWork> PendingWork;
  std::string DataDir;
  // Where dialogs open while the shell is in no scene; not owned, none unless a host sets it.
  tirsane::UiScene* Scene = nullptr;
  // Key presses made with Control or Super while the module is shown; true when handled. Shared, so
  // that copies of the record compare equal.
  std::shared_ptr<const KeyHandler> Accelerators =
      std::make_shared<const KeyHandler>([](const tirsane::KeyEvent&) { return false; });

  bool operator==(const DataFactoryApp&) const = default;
  std::string ToString() const;

 private:
  friend class DataFactoryHostedModule;
  friend class DataFactoryWiring;
  // Reads the status line again; the composition sets it, the load awaits it.
  std::shared_ptr<const StatusRefresher> RefreshStatus_ = std::make_shared<const StatusRefresher>(
      [](base::CancellationToken) { return base::Task<>::CompletedTask(); });
};

}  // namespace modules::datafactory
