/*
 * Builds the record that ties the module's shell, pages, pending work and data folder together,
 * and renders it as text. The constructor takes ownership shares of what it is handed and checks
 * nothing, so a null page is stored as it is and shows up as an empty value in ToString. Scene,
 * Accelerators and RefreshStatus_ are not parameters; they start from their defaults in the class
 * and are set on the finished record.
 */
#include "modules/datafactory/screens/DataFactoryApp.h"

#include "base/RecordText.h"

namespace modules::datafactory {

// Until someone replaces them, the members left out of this list are harmless: Accelerators
// reports each key press as not handled, and RefreshStatus_ completes at once.
DataFactoryApp::DataFactoryApp(std::shared_ptr<DataFactoryShell> shell, std::shared_ptr<HomePage> home,
                               std::shared_ptr<PipelinesPage> pipelines, std::shared_ptr<BuilderPage> builder,
                               std::shared_ptr<NotebooksPage> notebooks,
                               std::shared_ptr<DatasetsPage> datasets,
                               std::shared_ptr<LinkedServicesPage> linkedServices,
                               std::shared_ptr<TriggersPage> triggers,
                               std::shared_ptr<MonitoringPage> monitoring, std::shared_ptr<AlertsPage> alerts,
                               std::shared_ptr<RunDetailPage> runDetail,
                               std::shared_ptr<DatasetDetailPage> datasetDetail,
                               std::shared_ptr<SettingsStubPage> settings,
                               std::shared_ptr<application::PendingWork> pendingWork, std::string dataDir)
    : Shell(std::move(shell)),
      Home(std::move(home)),
      Pipelines(std::move(pipelines)),
      Builder(std::move(builder)),
      Notebooks(std::move(notebooks)),
      Datasets(std::move(datasets)),
      LinkedServices(std::move(linkedServices)),
      Triggers(std::move(triggers)),
      Monitoring(std::move(monitoring)),
      Alerts(std::move(alerts)),
      RunDetail(std::move(runDetail)),
      DatasetDetail(std::move(datasetDetail)),
      Settings(std::move(settings)),
      PendingWork(std::move(pendingWork)),
      DataDir(std::move(dataDir)) {}

// RefreshStatus_ is not in the text, yet the defaulted operator== compares it by pointer, so two
// records can print the same and still be unequal.
std::string DataFactoryApp::ToString() const {
  // Tells presence only: a set Home prints "HomePage", a null one prints "". The page types are
  // only declared here, which is enough for a null test.
  const auto named = [](bool present, const char* type) { return present ? type : ""; };
  return base::RecordText("DataFactoryApp")
      .Add("Shell", named(Shell != nullptr, "DataFactoryShell"))
      .Add("Home", named(Home != nullptr, "HomePage"))
      .Add("Pipelines", named(Pipelines != nullptr, "PipelinesPage"))
      .Add("Builder", named(Builder != nullptr, "BuilderPage"))
      .Add("Notebooks", named(Notebooks != nullptr, "NotebooksPage"))
      .Add("Datasets", named(Datasets != nullptr, "DatasetsPage"))
      .Add("LinkedServices", named(LinkedServices != nullptr, "LinkedServicesPage"))
      .Add("Triggers", named(Triggers != nullptr, "TriggersPage"))
      .Add("Monitoring", named(Monitoring != nullptr, "MonitoringPage"))
      .Add("Alerts", named(Alerts != nullptr, "AlertsPage"))
      .Add("RunDetail", named(RunDetail != nullptr, "RunDetailPage"))
      .Add("DatasetDetail", named(DatasetDetail != nullptr, "DatasetDetailPage"))
      .Add("Settings", named(Settings != nullptr, "SettingsStubPage"))
      .Add("PendingWork", named(PendingWork != nullptr, "PendingWork"))
      .Add("DataDir", DataDir)
      .Add("Scene", named(Scene != nullptr, "UiScene"))
      .Add("Accelerators", named(Accelerators != nullptr, "KeyHandler"))
      .Build();
}

}  // namespace modules::datafactory
