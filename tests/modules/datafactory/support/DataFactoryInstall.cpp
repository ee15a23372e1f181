/*
 * Builds one fixed set of sample data and scripts a fake install to answer the module's read
 * operations from it. Sample fills lists whose rows refer to one another by id, the DetailOf
 * lookups derive fuller records from those rows, and ScriptDataFactory registers fixed replies for
 * the lists and a lookup per call for the details. Replies are settled when they are scripted:
 * bodies are already serialized and the lookups hold copies, so changed data has to be scripted
 * again. Tests rely on the ids, times and texts here, and on the position of some rows.
 */
#include "modules/datafactory/support/DataFactoryInstall.h"

#include <algorithm>
#include <functional>

#include "base/JsonValue.h"
#include "modules/datafactory/contracts/DataFactoryOperations.h"

namespace datafactory_test {

using namespace modules::datafactory;

namespace {

// A fixed offset of one hour with no summer-time rule, which is enough because the sample's dates
// all fall in mid-March.
const base::TimeSpan Berlin(1, 0, 0);

// Fixes the year, month and offset so that rows give only what differs: At(14, 10, 5) is 14 March
// 2025, 10:05:00 +01:00. The day is passed on as it is, so a caller that computes one has to stay
// within the month.
base::DateTimeOffset At(int day, int hour, int minute, int second = 0) {
  return base::DateTimeOffset(2025, 3, day, hour, minute, second, Berlin);
}

// The whole count goes into the seconds argument, also when it is above 59, as with the 410 of
// customer-master.
base::TimeSpan Seconds(int seconds) {
  return base::TimeSpan(0, 0, seconds);
}

// Takes the vector by value and moves it on: passing a member of the data copies it and leaves the
// data whole, while a local can be moved in. A braced list gives the compiler nothing to deduce T
// from, hence the explicit ListOf<std::string>({...}) at such calls.
template <class T>
base::wire::List<T> ListOf(std::vector<T> items) {
  return base::wire::MakeList(std::move(items));
}

// Durations are given in seconds and keep their order. A pipeline that has never run passes no
// last run and no durations, as tariff-archive does. The number of durations is not checked; the
// longest list in the sample has ten.
PipelineSummary Pipeline(std::string id, std::string folder, std::string source, std::string sink,
                         std::string trigger, PipelineState state,
                         std::optional<base::DateTimeOffset> lastRun, std::vector<int> durations) {
  std::vector<base::TimeSpan> spans;
  for (int seconds : durations) spans.push_back(Seconds(seconds));
  return PipelineSummary{.Id = std::move(id),
                         .Folder = std::move(folder),
                         .Source = std::move(source),
                         .Sink = std::move(sink),
                         .Trigger = std::move(trigger),
                         .State = state,
                         .LastRunAt = lastRun,
                         .LastTenDurations = ListOf(std::move(spans))};
}

// Derives the progress from the state: a failed run has done 3 of 6 activities, a running one 2,
// and a succeeded or cancelled one all 6. Without a duration the run has no end. For r-1405,
// started at 10:00 with 34 seconds, the end is 10:00:34.
RunSummary Run(std::string id, std::string pipeline, RunState state, base::DateTimeOffset started,
               std::optional<int> seconds, std::int64_t rows, std::string startedBy = "nightly-load") {
  RunSummary run{.Id = std::move(id),
                 .PipelineId = std::move(pipeline),
                 .State = state,
                 .Started = started,
                 .ActivitiesDone = state == RunState::Failed ? 3 : 6,
                 .ActivitiesTotal = 6,
                 .RowsMoved = rows,
                 .StartedBy = std::move(startedBy)};
  if (seconds) run.Ended = started + Seconds(*seconds);
  // Replaces the 6 that the initializer above gives every state but Failed, so it has to come
  // after it.
  if (state == RunState::Running) run.ActivitiesDone = 2;
  return run;
}

ActivityNode Activity(std::string id, std::string title, std::string kind, int lines,
                      ActivityOwner owner = ActivityOwner::Agent) {
  // The id is copied, not moved, because the class name is built from it two fields later:
  // "extract" gives "extract.cs".
  return ActivityNode{.Id = id,
                      .Title = std::move(title),
                      .Kind = std::move(kind),
                      .Owner = owner,
                      .ClassName = id + ".cs",
                      .Lines = lines};
}

// Answers an operation that takes one id with what `find` gives for it (null when nothing).
template <class T>
void ById(test_support::ScriptedInstall& install, const DataFactoryOperation& operation, const char* argument,
          std::function<std::optional<T>(const std::string&)> find) {
  // The handler is kept by the install and runs after this function has returned, so it owns the
  // lookup. The argument name is kept as a bare pointer and must live as long as the handler; the
  // callers pass string literals.
  install.OnCall(DataFactoryModule, operation.Port, operation.Method,
                 [find = std::move(find), argument](const base::JsonValue& call) {
                   // Stays empty when the call has no arguments, lacks this one or gives it as
                   // null; the lookup still runs and decides the answer.
                   std::string id;
                   if (const auto* args = call.Find("args"))
                     if (const auto* value = args->Find(argument); value && !value->IsNull())
                       id = std::string(value->GetString());
                   // The status is 200 whether or not something was found, so an unknown id reads
                   // as an empty answer and not as a failed call.
                   return test_support::Reply{200, ValueReply(find(id))};
                 });
}

}  // namespace

// Returns a new value on each call, so a test can change its copy, such as clearing the triggers,
// without affecting another.
DataFactoryData DataFactoryData::Sample() {
  DataFactoryData data;
  // The sample's present moment, 14 March 10:26:53. Last runs, last fires and run starts lie
  // before it, and the next fires after it.
  data.Clock = At(14, 10, 26, 53);
  using S = PipelineState;
  // Each trigger named here exists in the trigger list below, and that trigger lists the pipeline
  // in return. Nothing enforces the link, so a pipeline that is added, renamed or moved to another
  // trigger has to be changed in both lists.
  data.Pipelines = {
      Pipeline("sales-ledger-daily", "finance", "erp-sql", "lake/ledger", "nightly-load", S::Succeeded,
               At(14, 2, 15), {187, 192, 180, 201, 175}),
      Pipeline("orders-sync", "sales", "orders-feed", "warehouse/orders", "orders-feed", S::Running,
               At(14, 10, 5), {45, 52, 48}),
      Pipeline("invoice-ingest", "finance", "landing/invoices", "warehouse/invoices", "blob-drop", S::Failed,
               At(14, 7, 40), {61, 59, 300}),
      Pipeline("partner-rates", "partners", "partner-sftp", "warehouse/rates", "partner-files", S::Succeeded,
               At(13, 22, 10), {125, 130}),
      Pipeline("yard-moves-hourly", "operations", "yard-api", "lake/yard", "hourly-window", S::Succeeded,
               At(14, 10, 0), {34, 31, 36, 33, 35, 32, 30, 37, 34, 33}),
      Pipeline("customer-master", "sales", "crm-api", "warehouse/customers", "nightly-load", S::Paused,
               At(10, 2, 30), {410}),
      Pipeline("fuel-prices", "operations", "fuel-api", "lake/fuel", "ad-hoc", S::Succeeded, At(12, 16, 20),
               {22}),
      Pipeline("driver-hours", "operations", "tacho-files", "warehouse/hours", "nightly-load", S::Succeeded,
               At(14, 3, 5), {95, 101}),
      Pipeline("gate-events", "operations", "events-hub", "lake/gates", "hourly-window", S::Running,
               At(14, 10, 20), {12, 14, 13}),
      Pipeline("tariff-archive", "finance", "warehouse/tariffs", "archive/tariffs", "ad-hoc", S::Paused,
               std::nullopt, {}),
      Pipeline("container-status", "operations", "terminal-api", "warehouse/containers", "hourly-window",
               S::Succeeded, At(14, 9, 0), {66, 70, 64}),
      Pipeline("quote-funnel", "sales", "crm-api", "lake/quotes", "nightly-load", S::Failed, At(13, 2, 45),
               {240}),
  };
  // Ids of pipelines from the list above.
  data.Dirty = {"orders-sync", "fuel-prices", "quote-funnel"};

  // The only graph in the sample; ScriptDataFactory answers a request for another pipeline's graph
  // with null. Edges name nodes by id. The path splits at "validate" into a valid and a rejected
  // branch, which end separately at "audit" and "notify", and "enrich" is the one node owned by a
  // draft.
  data.Graph =
      PipelineGraph{.PipelineId = "sales-ledger-daily",
                    .Nodes = ListOf<ActivityNode>({
                        Activity("extract", "Extract ledger", "Copy", 42),
                        Activity("validate", "Validate rows", "Validate", 88),
                        Activity("transform", "Post to periods", "Transform", 120),
                        Activity("enrich", "Enrich with rates", "Transform", 35, ActivityOwner::Draft),
                        Activity("load", "Load lake", "Copy", 30),
                        Activity("quarantine", "Quarantine rejects", "Copy", 26),
                        Activity("notify", "Notify finance", "Notify", 18),
                        Activity("audit", "Write audit", "Script", 24),
                    }),
                    .Edges = ListOf<ActivityEdge>({
                        {.FromId = "extract", .ToId = "validate"},
                        {.FromId = "validate", .ToId = "transform", .Branch = "valid"},
                        {.FromId = "validate", .ToId = "quarantine", .Branch = "rejected"},
                        {.FromId = "transform", .ToId = "enrich"},
                        {.FromId = "enrich", .ToId = "load"},
                        {.FromId = "quarantine", .ToId = "notify"},
                        {.FromId = "load", .ToId = "audit"},
                    }),
                    .TriggerLabel = "nightly-load \u00B7 Daily at 02:00"};

  using K = TriggerKind;
  // The parameter has a concrete type, so the rows below can pass a plain braced list without
  // naming the element type.
  const auto pipelinesOf = [](std::vector<std::string> ids) { return ListOf(std::move(ids)); };
  // Order matters: tests take rows 0, 1, 4 and 5 by index and expect six in total. The rows also
  // cover the absent values: orders-feed and the disabled partner-files have no next fire, and
  // ad-hoc has neither a next nor a last one.
  data.Triggers = {
      {.Id = "nightly-load",
       .Kind = K::Schedule,
       .Recurrence = "Daily at 02:00",
       .Enabled = true,
       .Pipelines = pipelinesOf({"sales-ledger-daily", "customer-master", "driver-hours", "quote-funnel"}),
       .NextFire = At(15, 2, 0),
       .LastFire = At(14, 2, 0)},
      {.Id = "hourly-window",
       .Kind = K::Tumbling,
       .Recurrence = "Every 1 hour",
       .Enabled = true,
       .Pipelines = pipelinesOf({"yard-moves-hourly", "gate-events", "container-status"}),
       .NextFire = At(14, 11, 0),
       .LastFire = At(14, 10, 0)},
      {.Id = "orders-feed",
       .Kind = K::ChangeFeed,
       .Recurrence = "orders-raw",
       .Enabled = true,
       .Pipelines = pipelinesOf({"orders-sync"}),
       .LastFire = At(14, 10, 5)},
      {.Id = "ad-hoc",
       .Kind = K::Manual,
       .Recurrence = "",
       .Enabled = true,
       .Pipelines = pipelinesOf({"fuel-prices", "tariff-archive"})},
      {.Id = "blob-drop",
       .Kind = K::BlobCreated,
       .Recurrence = "Blob created in landing/invoices",
       .Enabled = true,
       .Pipelines = pipelinesOf({"invoice-ingest"}),
       .NextFire = At(14, 12, 30),
       .LastFire = At(14, 7, 40)},
      {.Id = "partner-files",
       .Kind = K::FileArrived,
       .Recurrence = "File arrived in partner-sftp/inbound",
       .Enabled = false,
       .Pipelines = pipelinesOf({"partner-rates"}),
       .LastFire = At(13, 22, 10)},
  };

  using H = ServiceHealth;
  // ServiceDetailOf matches these ids against the pipelines' sources. partner-sftp, crm-api and
  // events-hub are sources; warehouse-sql and lake-storage are not, so their details show no
  // users. crm-api has never been tested and therefore has no test time.
  data.Services = {
      {.Id = "warehouse-sql",
       .Kind = "SQL database",
       .Endpoint = "Server=db;Password=x",
       .AuthMethod = "Password",
       .Health = H::Reachable,
       .LastTested = At(14, 8, 0)},
      {.Id = "lake-storage",
       .Kind = "Blob storage",
       .Endpoint = "https://lake.blob.example/",
       .AuthMethod = "Managed identity",
       .Health = H::Reachable,
       .LastTested = At(14, 8, 0)},
      {.Id = "partner-sftp",
       .Kind = "SFTP",
       .Endpoint = "sftp://files.partner.example/inbound",
       .AuthMethod = "Key",
       .Health = H::Unreachable,
       .LastTested = At(14, 8, 1)},
      {.Id = "crm-api",
       .Kind = "REST",
       .Endpoint = "https://crm.example/api",
       .AuthMethod = "OAuth",
       .Health = H::Untested},
      {.Id = "events-hub",
       .Kind = "Event hub",
       .Endpoint = "sb://events.example/gates",
       .AuthMethod = "Managed identity",
       .Health = H::Reachable,
       .LastTested = At(14, 8, 2)},
  };

  using F = modules::datafactory::Freshness;
  // The fifth value has two meanings: zero or more is an hour on 14 March, and a negative number
  // counts days back from the 14th.
  const std::tuple<const char*, const char*, const char*, std::int64_t, int, F> datasets[] = {
      {"ledger-lines", "erp-sql", "Parquet", 1'284'330, 2, F::Fresh},
      {"orders-raw", "orders-feed", "Json", 88'120, 10, F::Fresh},
      {"invoices", "landing/invoices", "Csv", 12'450, 7, F::Ageing},
      {"partner-rates", "partner-sftp", "Csv", 3'310, -1, F::Stale},
      {"yard-moves", "yard-api", "Parquet", 512'904, 10, F::Fresh},
      {"customers", "crm-api", "Delta", 45'200, -4, F::Stale},
      {"fuel-prices", "fuel-api", "Json", 730, -2, F::Ageing},
      {"gate-events", "events-hub", "Avro", 2'904'118, 10, F::Fresh},
      {"containers", "terminal-api", "Parquet", 77'015, 9, F::Fresh},
  };
  // Each row adds one entry to both Datasets and Freshness, which keeps their ids and order in
  // step.
  for (const auto& [id, source, format, rows, hour, freshness] : datasets) {
    // The last write of orders-raw, with 10, is 14 March 10:00; that of customers, with -4, is
    // At(10, 6, 0), 10 March 06:00.
    data.Datasets.push_back({.Id = id,
                             .Source = source,
                             .Format = format,
                             .Rows = rows,
                             .LastWrite = hour >= 0 ? At(14, hour, 0) : At(14 + hour, 6, 0),
                             .Freshness = freshness});
    // Cadence and age are picked from the freshness class and not worked out from the last write.
    // Fresh is 3 hours old against 24, ageing 18 hours against 12, and stale two days against 12
    // hours, so only the fresh rows are within their cadence.
    const base::TimeSpan cadence =
        freshness == F::Fresh ? base::TimeSpan(24, 0, 0) : base::TimeSpan(12, 0, 0);
    const base::TimeSpan age = freshness == F::Fresh    ? base::TimeSpan(3, 0, 0)
                               : freshness == F::Ageing ? base::TimeSpan(18, 0, 0)
                                                        : base::TimeSpan(2, 0, 0, 0);
    data.Freshness.push_back({.DatasetId = id, .Age = age, .Cadence = cadence});
  }

  using R = RunState;
  // Newest first by start time. The two running rows pass no duration and so have no end. Rows
  // that name no starter fall back to nightly-load, as r-1402 and r-1401 do.
  data.Runs = {
      Run("r-1407", "gate-events", R::Running, At(14, 10, 20), std::nullopt, 0, "hourly-window"),
      Run("r-1406", "orders-sync", R::Running, At(14, 10, 5), std::nullopt, 0, "orders-feed"),
      Run("r-1405", "yard-moves-hourly", R::Succeeded, At(14, 10, 0), 34, 21'480, "hourly-window"),
      Run("r-1404", "container-status", R::Succeeded, At(14, 9, 0), 66, 7'015, "hourly-window"),
      Run("r-1403", "invoice-ingest", R::Failed, At(14, 7, 40), 300, 1'200, "blob-drop"),
      Run("r-1402", "driver-hours", R::Succeeded, At(14, 3, 5), 95, 18'400),
      Run("r-1401", "sales-ledger-daily", R::Succeeded, At(14, 2, 15), 187, 1'284'330),
      Run("r-1312", "partner-rates", R::Succeeded, At(13, 22, 10), 125, 3'310, "partner-files"),
      Run("r-1311", "fuel-prices", R::Succeeded, At(13, 16, 20), 22, 730, "Manual"),
      Run("r-1310", "quote-funnel", R::Cancelled, At(13, 2, 45), 240, 0),
  };
  // Index 4 is r-1403, the one failed run; a row inserted before it would move the error to
  // another run. Run() takes no error text, so it is set here.
  data.Runs[4].Error = "Copy 'invoices' failed: the header row names 14 columns, the file has 13.";

  using A = AlertSeverity;
  // Targets are ids from different lists: invoice-ingest and quote-funnel are pipelines,
  // partner-sftp is a service and customers a dataset. "Activity 4 of 6" in the first alert agrees
  // with Run(), which gives a failed run three finished activities. Only the last alert is already
  // acknowledged.
  data.Alerts = {
      {.Id = "a1",
       .Severity = A::Error,
       .Title = "invoice-ingest failed",
       .Why = "Copy 'invoices' failed at activity 4 of 6: the header row names 14 columns, the file has 13.",
       .Target = "invoice-ingest",
       .Raised = At(14, 7, 45)},
      {.Id = "a2",
       .Severity = A::Warning,
       .Title = "partner-sftp unreachable",
       .Why = "The connectivity test timed out after 30 seconds; partner-rates will not run.",
       .Target = "partner-sftp",
       .Raised = At(14, 8, 1)},
      {.Id = "a3",
       .Severity = A::Info,
       .Title = "customers is stale",
       .Why = "Last written four days ago against a cadence of 12 hours; customer-master is paused.",
       .Target = "customers",
       .Raised = At(14, 6, 0)},
      {.Id = "a4",
       .Severity = A::Warning,
       .Title = "quote-funnel cancelled",
       .Why = "Cancelled by its trigger.",
       .Target = "quote-funnel",
       .Raised = At(13, 2, 50),
       .Acknowledged = true},
  };

  // The rows differ in which times they carry: nb-ledger was never committed, nb-yard was neither
  // run nor committed, and nb-quotes has all three times. Each connection is one of the names in
  // Connections below.
  data.Notebooks = {
      {.Id = "nb-ledger",
       .Title = "Ledger reconciliation",
       .Folder = "finance",
       .Owner = NotebookOwner::Mine,
       .Tags = ListOf<std::string>({"ledger", "month-end"}),
       .Connection = "warehouse-sql",
       .LastRun = At(13, 17, 0),
       .Updated = At(13, 17, 5)},
      {.Id = "nb-yard",
       .Title = "Yard dwell times",
       .Folder = "operations",
       .Owner = NotebookOwner::Agent,
       .Tags = ListOf<std::string>({"yard"}),
       .Connection = "lake-storage",
       .Updated = At(12, 9, 30)},
      {.Id = "nb-quotes",
       .Title = "Quote funnel drop-off",
       .Folder = "sales",
       .Owner = NotebookOwner::Agent,
       .Tags = ListOf<std::string>({"quotes", "crm"}),
       .Connection = "warehouse-sql",
       .LastRun = At(11, 14, 0),
       .Updated = At(11, 14, 2),
       .Committed = At(11, 15, 0)},
  };
  data.Snippets = {
      {.Group = "Read",
       .Label = "Read a table",
       .Body = "var rows = await Sql.QueryAsync(\"select top 100 * from ledger\");"},
      {.Group = "Read", .Label = "Read a lake folder", .Body = "var files = Lake.List(\"ledger/2025/03\");"},
      {.Group = "Write",
       .Label = "Write Parquet",
       .Body = "await Lake.WriteParquetAsync(\"out/ledger.parquet\", rows);"},
  };
  // Both are ids from Services.
  data.Connections = {"warehouse-sql", "lake-storage"};
  return data;
}

// Scans for the row with this id and builds the detail from it, or returns nothing, which ById
// sends as null. Only the id, folder, trigger, description and container depend on the row. For
// sales-ledger-daily the description is "Moves erp-sql into lake/ledger." and the container
// "df-runner-finance", which the other finance pipelines share. The activities are the same four
// names for every pipeline and are not read from Graph.
std::optional<PipelineDetail> DataFactoryData::PipelineDetailOf(const std::string& id) const {
  for (const PipelineSummary& row : Pipelines) {
    if (row.Id != id) continue;
    return PipelineDetail{.Id = row.Id,
                          .Folder = row.Folder,
                          .Description = "Moves " + row.Source + " into " + row.Sink + ".",
                          .Trigger = row.Trigger,
                          .Container = "df-runner-" + row.Folder,
                          .Concurrency = 1,
                          .Timeout = base::TimeSpan(1, 0, 0),
                          .Owner = "data-team",
                          .LastPublishedAt = At(12, 11, 0),
                          .Activities = ListOf<std::string>({"extract", "validate", "transform", "load"})};
  }
  return std::nullopt;
}

std::optional<TriggerDetail> DataFactoryData::TriggerDetailOf(const std::string& id) const {
  for (const TriggerSummary& trigger : Triggers) {
    if (trigger.Id != id) continue;
    std::vector<base::DateTimeOffset> fires;
    // Lists three fires one day apart, whatever the recurrence says: nightly-load gives 15, 16 and
    // 17 March at 02:00, and hourly-window 14, 15 and 16 March at 11:00. A trigger without a next
    // fire gets an empty list.
    if (trigger.NextFire)
      for (int i = 0; i < 3; ++i) fires.push_back(*trigger.NextFire + base::TimeSpan(i, 0, 0, 0));
    return TriggerDetail{.Id = trigger.Id,
                         .Kind = trigger.Kind,
                         .Recurrence = trigger.Recurrence,
                         .Enabled = trigger.Enabled,
                         .Pipelines = trigger.Pipelines,
                         .NextFires = ListOf(std::move(fires)),
                         .LastFire = trigger.LastFire};
  }
  return std::nullopt;
}

std::optional<LinkedServiceDetail> DataFactoryData::ServiceDetailOf(const std::string& id) const {
  for (const LinkedServiceSummary& service : Services) {
    if (service.Id != id) continue;
    std::vector<std::string> usedBy;
    // Only the source is compared, so a pipeline that writes to a service is not counted. crm-api
    // yields customer-master and quote-funnel.
    for (const PipelineSummary& row : Pipelines)
      if (row.Source == service.Id) usedBy.push_back(row.Id);
    // The reason is filled in only for an unreachable service, which in the sample is
    // partner-sftp.
    return LinkedServiceDetail{.Id = service.Id,
                               .Kind = service.Kind,
                               .Endpoint = service.Endpoint,
                               .AuthMethod = service.AuthMethod,
                               .Health = service.Health,
                               .LastTested = service.LastTested,
                               .UnreachableReason = service.Health == ServiceHealth::Unreachable
                                                        ? std::optional<std::string>("timed out")
                                                        : std::nullopt,
                               .UsedBy = ListOf(std::move(usedBy))};
  }
  return std::nullopt;
}

std::optional<DatasetDetail> DataFactoryData::DatasetDetailOf(const std::string& id) const {
  for (const DatasetSummary& dataset : Datasets) {
    if (dataset.Id != id) continue;
    // Id, source, format, rows and last write come from the row, and the path is built from the
    // id, as in "lake/invoices". The three schema fields are the same for every dataset, and the
    // used-in list is empty here even though the separate DatasetUsedIn operation names a
    // pipeline.
    return DatasetDetail{
        .Id = dataset.Id,
        .Source = dataset.Source,
        .Format = dataset.Format,
        .Path = "lake/" + dataset.Id,
        .Rows = dataset.Rows,
        .LastWrite = dataset.LastWrite,
        .UsedIn = ListOf<std::string>({}),
        .Schema = ListOf<SchemaField>({{.Name = "id", .Type = "string"},
                                       {.Name = "amount", .Type = "decimal", .Nullable = true},
                                       {.Name = "posted", .Type = "timestamp"}})};
  }
  return std::nullopt;
}

// Covers reads only; a test that saves has to script that operation itself. Calling it again on
// the same install with other data makes later calls see the new answers.
void ScriptDataFactory(test_support::ScriptedInstall& install, const DataFactoryData& data) {
  namespace op = operations;
  // The body is serialized before it is registered, so later changes to the data do not reach the
  // reply. The lambda refers to the install but is used only within this call.
  const auto answer = [&install](const DataFactoryOperation& operation, std::string body) {
    install.OnCall(DataFactoryModule, operation.Port, operation.Method,
                   test_support::Reply{200, std::move(body)});
  };
  answer(op::ListPipelines, ValueReply(ListOf(data.Pipelines)));
  answer(op::DirtyPipelines, ValueReply(ListOf(data.Dirty)));
  answer(op::ListTriggers, ValueReply(ListOf(data.Triggers)));
  answer(op::ListServices, ValueReply(ListOf(data.Services)));
  answer(op::ListDatasets, ValueReply(ListOf(data.Datasets)));
  answer(op::ReadFreshness, ValueReply(ListOf(data.Freshness)));
  answer(op::Runs, ValueReply(ListOf(data.Runs)));
  answer(op::Clock, ValueReply(data.Clock));
  answer(op::ListAlerts, ValueReply(ListOf(data.Alerts)));
  answer(op::ListNotebooks, ValueReply(ListOf(data.Notebooks)));
  answer(op::Snippets, ValueReply(ListOf(data.Snippets)));
  answer(op::Connections, ValueReply(ListOf(data.Connections)));
  // Each lookup captures its own copy of the data, because it runs after this function has
  // returned, when the caller's object may be gone.
  ById<PipelineDetail>(install, op::DetailPipeline, "id",
                       [data](const std::string& id) { return data.PipelineDetailOf(id); });
  ById<TriggerDetail>(install, op::DetailTrigger, "id",
                      [data](const std::string& id) { return data.TriggerDetailOf(id); });
  ById<LinkedServiceDetail>(install, op::DetailService, "id",
                            [data](const std::string& id) { return data.ServiceDetailOf(id); });
  ById<DatasetDetail>(install, op::DetailDataset, "id",
                      [data](const std::string& id) { return data.DatasetDetailOf(id); });
  // This operation names its argument "pipelineId" where the others use "id"; the name has to
  // match the call, or the lookup gets no id.
  ById<PipelineGraph>(install, op::ReadGraph, "pipelineId", [data](const std::string& id) {
    return id == data.Graph.PipelineId ? std::optional(data.Graph) : std::nullopt;
  });
  // The return type is spelled out because the two returns, nullopt and a run, have different
  // types and the compiler could not deduce one.
  ById<RunSummary>(install, op::ReadRun, "id", [data](const std::string& id) -> std::optional<RunSummary> {
    const auto found =
        std::find_if(data.Runs.begin(), data.Runs.end(), [&](const RunSummary& r) { return r.Id == id; });
    // Checked before the dereference below, since the end iterator points at no run.
    if (found == data.Runs.end()) return std::nullopt;
    return *found;
  });
  // The reply is fixed, so every dataset is reported as used by sales-ledger-daily, whichever one
  // is asked about.
  answer(op::DatasetUsedIn, ValueReply(ListOf<std::string>({"sales-ledger-daily"})));
}

}  // namespace datafactory_test
