/*
 * Builds the one serialiser context that describes the module's wire types. Default creates it on
 * first use, fills it through DeclareTypes and afterwards returns the same read-only object.
 * DataFactoryTypes names Default as its source, so relay clients draw their type descriptions from
 * here.
 */
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Kinds.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/DataFreshness.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "modules/datafactory/contracts/DatasetSummary.h"
#include "modules/datafactory/contracts/LinkedServiceDetail.h"
#include "modules/datafactory/contracts/LinkedServiceSummary.h"
#include "modules/datafactory/contracts/LinkedServiceTally.h"
#include "modules/datafactory/contracts/NotebookDocument.h"
#include "modules/datafactory/contracts/NotebookSnippet.h"
#include "modules/datafactory/contracts/PipelineCreateResult.h"
#include "modules/datafactory/contracts/PipelineDetail.h"
#include "modules/datafactory/contracts/PipelineGraph.h"
#include "modules/datafactory/contracts/RunStep.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "modules/datafactory/contracts/TriggerDetail.h"
#include "modules/datafactory/contracts/TriggerSummary.h"

namespace modules::datafactory {
namespace {

template <class T>
using List = base::wire::List<T>;
using base::DateTimeOffset;
using base::TimeSpan;

// The first four calls declare 33 types and the last four 23, which together make the 56 the
// header states. A type newly carried by a port, or newly used as a member of a carried one, needs
// an entry here too.
void DeclareTypes(base::wire::Context& context) {
  // What a port operation carries at the top level.
  context.Declare<Alert, DatasetDetail, LinkedServiceDetail, LinkedServiceTally, NotebookDocument,
                  PipelineCreateResult, PipelineDetail, PipelineGraph, PipelineSummary, RunStep, RunSummary,
                  RunWindow, TriggerDetail, TriggerSummary>();
  context.Declare<RunState, ServiceHealth>();
  // A list is a type of its own: declaring Alert does not stand in for declaring List<Alert>.
  context.Declare<List<Alert>, List<DataFreshness>, List<DatasetSummary>, List<LinkedServiceSummary>,
                  List<NotebookSnippet>, List<NotebookSummary>, List<PipelineSummary>, List<RunStep>,
                  List<RunSummary>, List<TriggerSummary>, List<std::string>>();
  context.Declare<bool, std::int32_t, std::int64_t, std::string, DateTimeOffset,
                  std::optional<DateTimeOffset>>();
  // What those reach.
  context.Declare<ActivityEdge, ActivityNode, DataFreshness, DatasetSummary, LinkedServiceSummary,
                  NotebookCellSeed, NotebookSnippet, NotebookSummary, SchemaField>();
  // Enumerations used inside records, such as the Freshness member of DatasetSummary.
  context.Declare<AlertSeverity, ActivityOwner, Freshness, NotebookOwner, PipelineState, TriggerKind>();
  context.Declare<List<ActivityEdge>, List<ActivityNode>, List<NotebookCellSeed>, List<SchemaField>,
                  List<DateTimeOffset>, List<TimeSpan>>();
  // DataFreshness needs TimeSpan for its Age and Cadence.
  context.Declare<TimeSpan, std::optional<TimeSpan>>();
}

}  // namespace

const base::wire::Context& DataFactoryRelayJson::Default() {
  // The reference is set only once the lambda returns, so no caller gets the context before its
  // types are declared, even when several threads make the first call together.
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built(
        "DataFactoryRelayJson",
        {.Naming = base::wire::NamingPolicy::CamelCase, .WriteNulls = true, .MaxDepth = 64});
    DeclareTypes(built);
    return built;
  }();
  return context;
}

}  // namespace modules::datafactory
