/*
 * Renders the service bundle as text that shows which services are present.
 */
#include "modules/datafactory/screens/DataFactoryServices.h"

#include "base/RecordText.h"

namespace modules::datafactory {

std::string DataFactoryServices::ToString() const {
  // Generic because each field points to a different type. The name printed is the declared one,
  // so Starter reads "IRunStarter" whatever implements it, and a null Runs gives "".
  const auto named = [](const auto& service, const char* type) { return service ? type : ""; };
  return base::RecordText("DataFactoryServices")
      .Add("Pipelines", named(Pipelines, "PipelineService"))
      .Add("Graphs", named(Graphs, "PipelineGraphService"))
      .Add("Datasets", named(Datasets, "DatasetService"))
      .Add("LinkedServices", named(LinkedServices, "LinkedServiceService"))
      .Add("Triggers", named(Triggers, "TriggerService"))
      .Add("Alerts", named(Alerts, "AlertService"))
      .Add("Monitoring", named(Monitoring, "MonitoringService"))
      .Add("Home", named(Home, "HomeService"))
      .Add("Notebooks", named(Notebooks, "NotebookService"))
      .Add("Starter", named(Starter, "IRunStarter"))
      .Add("Runs", named(Runs, "IRunActivity"))
      .Build();
}

}  // namespace modules::datafactory
