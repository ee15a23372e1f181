#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"
#include "modules/datafactory/contracts/DataFreshness.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "modules/datafactory/contracts/DatasetSummary.h"
#include "modules/datafactory/contracts/LinkedServiceDetail.h"
#include "modules/datafactory/contracts/LinkedServiceSummary.h"
#include "modules/datafactory/contracts/NotebookSnippet.h"
#include "modules/datafactory/contracts/NotebookSummary.h"
#include "modules/datafactory/contracts/PipelineDetail.h"
#include "modules/datafactory/contracts/PipelineGraph.h"
#include "modules/datafactory/contracts/PipelineSummary.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "modules/datafactory/contracts/TriggerDetail.h"
#include "modules/datafactory/contracts/TriggerSummary.h"
#include "support/ScriptedInstall.h"

namespace datafactory_test {

// One factory's worth of Data Factory data, as an install in Berlin would hold it on the morning the
// admin edition's fixed clock reads (14 Mar 2025 10:26:53 +01:00): 12 pipelines in all four states, a
// graph of 8 activities with a branch and a draft, 6 triggers of the six kinds, 5 linked services (one
// whose endpoint carries a password), 9 datasets with their freshness, runs of today and yesterday with
// one failure, alerts of each severity, notebooks and snippets.
struct DataFactoryData {
  std::vector<modules::datafactory::PipelineSummary> Pipelines;
  std::vector<std::string> Dirty;
  modules::datafactory::PipelineGraph Graph;
  std::vector<modules::datafactory::TriggerSummary> Triggers;
  std::vector<modules::datafactory::LinkedServiceSummary> Services;
  std::vector<modules::datafactory::DatasetSummary> Datasets;
  std::vector<modules::datafactory::DataFreshness> Freshness;
  std::vector<modules::datafactory::RunSummary> Runs;
  std::vector<modules::datafactory::Alert> Alerts;
  std::vector<modules::datafactory::NotebookSummary> Notebooks;
  std::vector<modules::datafactory::NotebookSnippet> Snippets;
  std::vector<std::string> Connections;
  base::DateTimeOffset Clock;

  static DataFactoryData Sample();

  // The detail the install answers for an id, built from the rows above; none for an unknown id.
  std::optional<modules::datafactory::PipelineDetail> PipelineDetailOf(const std::string& id) const;
  std::optional<modules::datafactory::TriggerDetail> TriggerDetailOf(const std::string& id) const;
  std::optional<modules::datafactory::LinkedServiceDetail> ServiceDetailOf(const std::string& id) const;
  std::optional<modules::datafactory::DatasetDetail> DatasetDetailOf(const std::string& id) const;
};

// Scripts every read of the module "datafactory" on `install` from `data`: the lists as they are, the
// details and the graph by the id asked for, the run by its id. Commands are not scripted.
void ScriptDataFactory(test_support::ScriptedInstall& install,
                       const DataFactoryData& data = DataFactoryData::Sample());

// {"value": <value in the module's wire form>}.
template <class T>
std::string ValueReply(const T& value) {
  return "{\"value\":" + modules::datafactory::DataFactoryRelayJson::Default().Serialize(value) + "}";
}

}  // namespace datafactory_test
