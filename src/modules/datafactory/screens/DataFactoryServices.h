#pragma once

#include <memory>
#include <string>

namespace modules::datafactory {

class AlertService;
class DatasetService;
class HomeService;
class IRunActivity;
class IRunStarter;
class LinkedServiceService;
class MonitoringService;
class NotebookService;
class PipelineGraphService;
class PipelineService;
class TriggerService;

// The module's services as the composition hands them to the pages. Runs is null while nothing
// reports run activity (this build composes no such source).
struct DataFactoryServices {
  std::shared_ptr<PipelineService> Pipelines;
  std::shared_ptr<PipelineGraphService> Graphs;
  std::shared_ptr<DatasetService> Datasets;
  std::shared_ptr<LinkedServiceService> LinkedServices;
  std::shared_ptr<TriggerService> Triggers;
  std::shared_ptr<AlertService> Alerts;
  std::shared_ptr<MonitoringService> Monitoring;
  std::shared_ptr<HomeService> Home;
  std::shared_ptr<NotebookService> Notebooks;
  std::shared_ptr<IRunStarter> Starter;
  std::shared_ptr<IRunActivity> Runs;

  bool operator==(const DataFactoryServices&) const = default;
  std::string ToString() const;
};

}  // namespace modules::datafactory
