/*
 * Offers the module's operations to chat agents as named tools that answer in plain text. Tools()
 * builds the descriptors once; each pairs a name, description and risk with a callable that reads
 * its arguments and starts one of the coroutines below. Those coroutines call the module's
 * services or ports, and the listing ones turn each record into a line through the Row overloads.
 * Empty lists and unknown filters come back as sentences, while exceptions from the services pass
 * through to the caller.
 */
#include "modules/datafactory/tools/DataFactoryToolset.h"

#include <charconv>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/wire/Kinds.h"
#include "modules/datafactory/contracts/IRunStarter.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "modules/datafactory/services/PipelineService.h"
#include "modules/datafactory/tools/DataFactoryToolTexts.h"

namespace modules::datafactory {

namespace {

using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameterKind;

// Enumeration values by name; one outside its enumeration as its number.
template <class E>
std::string NameOf(E value) {
  std::string text;
  base::wire::ValueKind<E>::Text(text, value);
  return text;
}

// The "u" format is the sortable one ending in Z, such as 2025-03-14 01:15:00Z.
std::string Universal(const base::DateTimeOffset& at) {
  return at.ToString("u");
}

// Works for a record type that has a Row overload in DataFactoryToolset; the overload is chosen by
// the element type. No line break follows the last row.
template <class T>
std::string Lines(const base::wire::List<T>& rows) {
  std::vector<std::string> lines;
  for (const T& row : ItemsOf(rows)) lines.push_back(DataFactoryToolset::Row(row));
  return base::Join("\n", lines);
}

// A filter name in any letter case, or the number of a defined filter; none for anything else.
std::optional<AlertFilter> ReadFilter(std::string_view text) {
  const std::string lower = base::ToLowerInvariant(text);
  if (lower == "firing") return AlertFilter::Firing;
  if (lower == "acknowledged") return AlertFilter::Acknowledged;
  if (lower == "all") return AlertFilter::All;
  // The whole text must be a number from 0 to 2: "1" gives the filter with that value, while "1x"
  // stops short of the end and "7" is out of range, so both are refused. The bounds must grow with
  // the enumeration, since the cast itself checks nothing.
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= 2)
    return static_cast<AlertFilter>(number);
  return std::nullopt;
}

// The parameters of these coroutines are taken by value so that they stay alive in the coroutine
// while it is suspended.
base::Task<std::string> ListPipelinesAsync(std::shared_ptr<PipelineService> pipelines,
                                           base::CancellationToken cancellation) {
  auto listing = pipelines->ListAsync(std::nullopt, std::move(cancellation));
  const PipelineListResult result = co_await listing;
  // Without this the answer would be an empty text, which tells the model nothing.
  if (ItemsOf(result.Rows).empty()) co_return "No pipelines.";
  co_return Lines(result.Rows);
}

base::Task<std::string> PipelineRunsAsync(std::shared_ptr<MonitoringService> monitoring,
                                          std::string pipelineId, base::CancellationToken cancellation) {
  // The id is not moved into the call, because the sentence for an empty list still needs it.
  auto listing = monitoring->RunsForAsync(pipelineId, std::move(cancellation));
  const base::wire::List<RunSummary> runs = co_await listing;
  if (ItemsOf(runs).empty()) co_return "No runs for '" + pipelineId + "'.";
  co_return Lines(runs);
}

base::Task<std::string> ListAlertsAsync(std::shared_ptr<AlertService> alerts,
                                        std::optional<std::string> filter,
                                        base::CancellationToken cancellation) {
  AlertFilter chosen = AlertFilter::Firing;
  // An absent or blank filter keeps the default, so "" lists the firing alerts just as leaving it
  // out does.
  if (filter && !base::IsBlank(*filter)) {
    // Trimming comes first because the number parser does not skip spaces: " ALL " and " 2 " are
    // both understood.
    const std::optional<AlertFilter> read = ReadFilter(base::Trim(*filter));
    // Answered as text and before any read, so the model can correct itself. The filter is quoted
    // as it was typed, untrimmed.
    if (!read) co_return "Unknown filter '" + *filter + "'. One of: firing, acknowledged, all.";
    chosen = *read;
  }
  auto listing = alerts->ListAsync(chosen, std::move(cancellation));
  const base::wire::List<Alert> listed = co_await listing;
  if (ItemsOf(listed).empty()) co_return "No alerts match.";
  co_return Lines(listed);
}

base::Task<std::string> AcknowledgeAlertAsync(std::shared_ptr<AlertService> alerts, std::string id,
                                              base::CancellationToken cancellation) {
  auto marking = alerts->SetAcknowledgedAsync(id, true, std::move(cancellation));
  // The confirmation is written only once this finishes; a failure leaves the coroutine as an
  // exception instead.
  co_await marking;
  co_return id + " acknowledged.";
}

base::Task<std::string> TriggerPipelineAsync(std::shared_ptr<IRunStarter> starter, std::string pipelineId,
                                             base::CancellationToken cancellation) {
  // The second argument is the fixed text "Agent", the same for each run started through this
  // tool.
  auto starting = starter->StartAsync(pipelineId, std::string("Agent"), std::move(cancellation));
  const std::optional<RunSummary> started = co_await starting;
  const RunSummary run = started.value_or(RunSummary{});
  // Reports the state the run had when the starter answered, not how it ended, which is why the
  // sentence points to pipeline_runs.
  co_return "Run " + run.Id + " started for " + run.PipelineId + ": " + NameOf(run.State) +
      ". It executes in the background; pipeline_runs shows how it ends.";
}

base::Task<std::string> TestLinkedServiceAsync(std::shared_ptr<LinkedServiceService> services, std::string id,
                                               base::CancellationToken cancellation) {
  // Goes to the command port directly. The token is copied here because the detail read further
  // down may need it too.
  auto testing = services->Commands()->TestAsync(id, cancellation);
  const ServiceHealth health = co_await testing;
  // Only an unreachable service needs a second read; any other health is answered by its name,
  // such as "erp: Reachable.".
  if (health != ServiceHealth::Unreachable) co_return id + ": " + NameOf(health) + ".";
  // Must follow the test, since the test is what records the reason on the service.
  auto reading = services->Store()->DetailAsync(id, std::move(cancellation));
  const std::optional<LinkedServiceDetail> detail = co_await reading;
  // The reason is added only when both the detail and its reason exist; otherwise the plain
  // sentence below is used.
  if (detail && detail->UnreachableReason)
    co_return id + ": Unreachable \u2014 " + *detail->UnreachableReason;
  co_return id + ": Unreachable.";
}

}  // namespace

DataFactoryToolset::DataFactoryToolset(std::shared_ptr<PipelineService> pipelines,
                                       std::shared_ptr<MonitoringService> monitoring,
                                       std::shared_ptr<AlertService> alerts,
                                       std::shared_ptr<LinkedServiceService> linkedServices,
                                       std::shared_ptr<IRunStarter> starter)
    : pipelines_(std::move(pipelines)),
      monitoring_(std::move(monitoring)),
      alerts_(std::move(alerts)),
      linkedServices_(std::move(linkedServices)),
      starter_(std::move(starter)) {
  // The members are checked, not the parameters, because the parameters have already been moved
  // from. Throwing here keeps a half-wired toolset from being made, so the tools need no null
  // checks.
  base::ThrowIfNull(pipelines_, "pipelines");
  base::ThrowIfNull(monitoring_, "monitoring");
  base::ThrowIfNull(alerts_, "alerts");
  base::ThrowIfNull(linkedServices_, "linkedServices");
  base::ThrowIfNull(starter_, "starter");
}

const std::string& DataFactoryToolset::ModuleId() const {
  // A static local, because the method returns a reference that must outlive the call.
  static const std::string id = "datafactory";
  return id;
}

const std::string& DataFactoryToolset::Scope() const {
  static const std::string scope = "data pipelines, their runs, alerts and linked services";
  return scope;
}

const std::vector<application::AgentToolDescriptor>& DataFactoryToolset::Tools() const {
  // Concurrent first readers wait for a single build. If Build throws, the flag stays unset and
  // the next call tries again. The list is not changed afterwards, so the returned reference holds
  // for as long as the toolset does.
  std::call_once(built_, [this] { tools_ = Build(); });
  return tools_;
}

// A pipeline without a last run ends in "never run" instead of a time.
std::string DataFactoryToolset::Row(const PipelineSummary& pipeline) {
  return pipeline.Id + "  " + pipeline.Source + " \u2192 " + pipeline.Sink + "  trigger " + pipeline.Trigger +
         "  [" + NameOf(pipeline.State) + "]" +
         (pipeline.LastRunAt ? "  last run " + Universal(*pipeline.LastRunAt) : std::string("  never run"));
}

std::string DataFactoryToolset::Row(const RunSummary& run) {
  std::string line = run.Id + "  [" + NameOf(run.State) + "] started " + Universal(run.Started);
  // The window, the duration and the error are optional and leave no gap when absent; the row
  // count is written for each run, even when it is 0.
  if (run.Window)
    line += " \u00B7 window " + Universal(run.Window->Start) + " \u2013 " + Universal(run.Window->End);
  // Rounded to whole seconds, by default with halves going to the even neighbour: 299.6 gives 300s
  // and 2.5 gives 2s.
  if (const auto duration = run.Duration())
    line += " \u00B7 " + std::to_string(static_cast<std::int64_t>(std::nearbyint(duration->TotalSeconds()))) +
            "s";
  line += " \u00B7 " + std::to_string(run.RowsMoved) + " rows";
  if (run.Error && !run.Error->empty()) line += " \u00B7 " + *run.Error;
  return line;
}

// The trailing mark appears only on acknowledged alerts, which matters when the list mixes both
// kinds.
std::string DataFactoryToolset::Row(const Alert& alert) {
  return alert.Id + "  [" + NameOf(alert.Severity) + "] " + alert.Target + " \u2014 " + alert.Title + ": " +
         alert.Why + (alert.Acknowledged ? " \u00B7 ack" : "");
}

std::vector<application::AgentToolDescriptor> DataFactoryToolset::Build() const {
  // Each tool holds the services it calls, so a tool outlives the toolset safely.
  const auto text = [](const char* name, bool required = true) {
    // Tool parameters here are all text and required unless told otherwise; the alert filter is
    // the one that passes false.
    return application::AgentToolParameter{name, AgentToolParameterKind::Text, required};
  };
  // Name and description go both into the descriptor and into the function it wraps, so passing
  // them once keeps the two equal. The last argument is the enabled flag: true for the read-only
  // tools, false for those that change something or use the network.
  const auto tool = [](const char* name, const char* description, const char* risk,
                       std::vector<application::AgentToolParameter> parameters,
                       AgentToolFunction::Callable work, std::optional<std::string> question, bool enabled) {
    return application::AgentToolDescriptor{
        name,
        description,
        risk,
        AgentToolFunction::Create(name, description, std::move(parameters), std::move(work)),
        std::move(question),
        enabled};
  };
  using Texts = DataFactoryToolTexts;
  // Local copies for the lambdas to capture by value; naming the members inside them would capture
  // the toolset's own pointer instead.
  auto pipelines = pipelines_;
  auto monitoring = monitoring_;
  auto alerts = alerts_;
  auto services = linkedServices_;
  auto starter = starter_;
  std::vector<application::AgentToolDescriptor> tools;
  tools.push_back(tool(
      "list_pipelines", Texts::ListPipelines, "read-only", {},
      [pipelines](const AgentToolArguments&, base::CancellationToken token) {
        return ListPipelinesAsync(pipelines, std::move(token));
      },
      std::nullopt, true));
  tools.push_back(tool(
      "pipeline_runs", Texts::PipelineRuns, "read-only", {text("pipelineId")},
      [monitoring](const AgentToolArguments& args, base::CancellationToken token) {
        // A missing id becomes an empty text and is passed on, so it is for the service to decide
        // what that means.
        return PipelineRunsAsync(monitoring, args.Text("pipelineId").value_or(""), std::move(token));
      },
      std::nullopt, true));
  tools.push_back(tool(
      "list_alerts", Texts::ListAlerts, "read-only", {text("filter", false)},
      [alerts](const AgentToolArguments& args, base::CancellationToken token) {
        // Passed on as it is, without a fallback text, since ListAlertsAsync picks the default for
        // an absent filter.
        return ListAlertsAsync(alerts, args.Text("filter"), std::move(token));
      },
      std::nullopt, true));
  tools.push_back(tool(
      "acknowledge_alert", Texts::AcknowledgeAlert, "rw", {text("id")},
      [alerts](const AgentToolArguments& args, base::CancellationToken token) {
        return AcknowledgeAlertAsync(alerts, args.Text("id").value_or(""), std::move(token));
      },
      std::nullopt, false));
  // The only tool that carries an approval question; the others pass none.
  tools.push_back(tool(
      "trigger_pipeline", Texts::TriggerPipeline, "rw", {text("pipelineId")},
      [starter](const AgentToolArguments& args, base::CancellationToken token) {
        return TriggerPipelineAsync(starter, args.Text("pipelineId").value_or(""), std::move(token));
      },
      Texts::TriggerQuestion, false));
  // Captures the whole service, because the test goes through its commands and the reason is read
  // through its store.
  tools.push_back(tool(
      "test_linked_service", Texts::TestLinkedService, "network", {text("id")},
      [services](const AgentToolArguments& args, base::CancellationToken token) {
        return TestLinkedServiceAsync(services, args.Text("id").value_or(""), std::move(token));
      },
      std::nullopt, false));
  return tools;
}

}  // namespace modules::datafactory
