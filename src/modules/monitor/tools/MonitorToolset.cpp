/*
 * Turns the Monitor ports into five text-answering agent tools. Tools() builds the descriptor list
 * once; each descriptor holds a lambda that takes the arguments and starts one of the coroutines
 * below. That coroutine calls a port, awaits it and formats the result, using GroupLine and
 * OccurrenceLine for the listings. Bad levels and empty results come back as sentences the model
 * can read, not as exceptions.
 */
#include "modules/monitor/tools/MonitorToolset.h"

#include <charconv>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Text.h"
#include "modules/monitor/tools/MonitorToolTexts.h"

namespace modules::monitor {

namespace {

using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameterKind;

// A level name in any letter case, or the number of a named level; none for anything else.
std::optional<FaultLevel> ReadLevel(std::string_view text) {
  // Both sides are lowered before comparing, so "ERROR" and "error" both give Error.
  for (FaultLevel level : {FaultLevel::Warning, FaultLevel::Error, FaultLevel::Critical}) {
    if (base::ToLowerInvariant(FaultLevelName(level)) == base::ToLowerInvariant(text)) return level;
  }
  // The whole text must be a number from 0 to 2: "1" is accepted, "2x" fails because parsing stops
  // before the end, and "3" and "-1" fail the range check. The bounds follow the level enum and
  // must change with it.
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= 2)
    return static_cast<FaultLevel>(number);
  return std::nullopt;
}

// Parameters are taken by value so that they live in the coroutine frame across the await, after
// the calling lambda has returned.
base::Task<std::string> ListFaultsAsync(std::shared_ptr<IFaultStoreReads> reads,
                                        std::optional<std::string> app, std::optional<std::string> minLevel,
                                        base::CancellationToken cancellation) {
  // Asks for at most 100 groups, so the listing can be shorter than the totals fault_counts
  // reports.
  FaultQuery query{.App = std::move(app), .IncludeResolved = false, .Take = 100};
  // A missing or blank level means no filter. An unknown one ends the call before the store is
  // asked, and the answer names the accepted words so the model can try again. " Critical " is
  // trimmed first and matches.
  if (minLevel && !base::IsBlank(*minLevel)) {
    query.MinLevel = ReadLevel(base::Trim(*minLevel));
    if (!query.MinLevel) co_return "Unknown level '" + *minLevel + "'. One of: warning, error, critical.";
  }
  auto asking = reads->GroupsAsync(std::move(query), std::move(cancellation));
  FaultGroupList groups = co_await asking.Take();
  std::vector<std::string> lines;
  // The list and its entries may both be null. Null entries are skipped, so a null list, an empty
  // one and one holding only nulls give the same answer.
  if (groups)
    for (const auto& group : *groups)
      if (group) lines.push_back(MonitorToolset::GroupLine(*group));
  if (lines.empty()) co_return "No open fault groups match.";
  co_return base::Join("\n", lines);
}

base::Task<std::string> OccurrencesAsync(std::shared_ptr<IFaultStoreReads> reads, std::string fingerprint,
                                         base::CancellationToken cancellation) {
  // The fingerprint is copied, not moved, because the empty answer below quotes it. At most 50
  // occurrences are requested.
  auto asking = reads->OccurrencesAsync(fingerprint, 50, std::move(cancellation));
  FaultList faults = co_await asking.Take();
  std::vector<std::string> lines;
  if (faults)
    for (const auto& fault : *faults)
      if (fault) lines.push_back(MonitorToolset::OccurrenceLine(*fault));
  if (lines.empty()) co_return "No occurrences for '" + fingerprint + "'.";
  co_return base::Join("\n", lines);
}

base::Task<std::string> CountsAsync(std::shared_ptr<IFaultStoreReads> reads,
                                    std::shared_ptr<base::TimeProvider> clock,
                                    base::CancellationToken cancellation) {
  // The clock is read once so that all bounds share one instant. At 2026-12-15 19:28:24Z, NewSince
  // is 2026-12-08 19:28:24Z, ArrivingSince is 18:28:24Z the same day, and Today is 2026-12-15 by
  // the UTC calendar.
  const base::DateTimeOffset now = base::DateTimeOffset::FromSystemClock(clock->GetUtcNow());
  FaultCountsQuery query{.NewSince = now - base::TimeSpan::FromDays(7),
                         .ArrivingSince = now - base::TimeSpan::FromHours(1),
                         .Today = base::DateOnly::FromDateTime(now.UtcDateTime()),
                         .Days = 7};
  auto asking = reads->CountsAsync(std::move(query), std::move(cancellation));
  const FaultCounts counts = co_await asking.Take();
  // "This week" and "last hour" describe the rolling windows set in the query above; change the
  // two together.
  co_return "Open: " + std::to_string(counts.Open.Critical) + " critical, " +
      std::to_string(counts.Open.Error) + " error, " + std::to_string(counts.Open.Warning) +
      " warning \u00B7 " + std::to_string(counts.NewSince) + " new this week \u00B7 " +
      std::to_string(counts.ArrivingSince) + " arriving in the last hour \u00B7 " +
      std::to_string(counts.AwaitingAcknowledgement) + " awaiting acknowledgement";
}

base::Task<std::string> AcknowledgeAsync(std::shared_ptr<IFaultCommands> commands, std::string fingerprint,
                                         base::CancellationToken cancellation) {
  // The flag is fixed to true, so this tool can set the mark but not clear it. The fingerprint is
  // copied because the answer repeats it.
  auto marking = commands->SetAcknowledgedAsync(fingerprint, true, std::move(cancellation));
  co_await marking;
  co_return fingerprint + " acknowledged.";
}

base::Task<std::string> ResolveAsync(std::shared_ptr<IFaultCommands> commands, std::string fingerprint,
                                     base::CancellationToken cancellation) {
  auto marking = commands->SetResolvedAsync(fingerprint, true, std::move(cancellation));
  // The confirmation is written only after the command has finished, so a failing command does not
  // produce a success text.
  co_await marking;
  co_return fingerprint + " resolved. A new occurrence will reopen it.";
}

std::string Where(const FaultOrigin& origin) {
  return origin.App + "/" + origin.Module;
}

}  // namespace

MonitorToolset::MonitorToolset(std::shared_ptr<IFaultStoreReads> reads,
                               std::shared_ptr<IFaultCommands> commands,
                               std::shared_ptr<base::TimeProvider> clock)
    : reads_(std::move(reads)), commands_(std::move(commands)), clock_(std::move(clock)) {
  // The members are checked because the parameters were emptied by the moves above.
  base::ThrowIfNull(reads_, "reads");
  base::ThrowIfNull(commands_, "commands");
  base::ThrowIfNull(clock_, "clock");
}

const std::string& MonitorToolset::ModuleId() const {
  // Static storage is needed because the method returns a reference.
  static const std::string id = "monitor";
  return id;
}

const std::string& MonitorToolset::Scope() const {
  static const std::string scope = "application faults, their occurrences and system health";
  return scope;
}

const std::vector<application::AgentToolDescriptor>& MonitorToolset::Tools() const {
  // Concurrent first callers wait for a single build. If Build throws, the flag stays unset and
  // the next call tries again. Afterwards the list is not changed, so the returned reference holds
  // for the toolset's lifetime.
  std::call_once(built_, [this] { tools_ = Build(); });
  return tools_;
}

std::string MonitorToolset::GroupLine(const FaultGroup& group) {
  // The fingerprint leads the line so the model can pass it on to the tools that take one.
  std::string line = group.Fingerprint + "  [" + FaultLevelName(group.Level) + "] " + Where(group.Origin) +
                     "  " + group.Type + ": " + group.Message + "  \u00D7" + std::to_string(group.Count) +
                     " last " + group.LastSeen.ToString("u");
  if (group.Acknowledged) line += " \u00B7 ack";
  if (group.Resolved) line += " \u00B7 resolved";
  return line;
}

std::string MonitorToolset::OccurrenceLine(const Fault& fault) {
  return fault.At.ToString("u") + "  " + Where(fault.Origin) + "  " + fault.Type + ": " + fault.Message;
}

std::vector<application::AgentToolDescriptor> MonitorToolset::Build() const {
  // Text parameters are required unless the caller passes false, as the two list_faults filters
  // do.
  const auto text = [](const char* name, bool required = true) {
    return application::AgentToolParameter{name, AgentToolParameterKind::Text, required};
  };
  // The lambdas capture these local copies by value; naming the members inside them would capture
  // `this` instead.
  auto reads = reads_;
  auto commands = commands_;
  auto clock = clock_;
  std::vector<application::AgentToolDescriptor> tools;
  // Name and text are given twice, to the descriptor and to its function, and should stay equal.
  tools.push_back(
      {"list_faults", MonitorToolTexts::ListFaults, "read-only",
       AgentToolFunction::Create(
           "list_faults", MonitorToolTexts::ListFaults, {text("app", false), text("minLevel", false)},
           [reads](const AgentToolArguments& args, base::CancellationToken token) {
             return ListFaultsAsync(reads, args.Text("app"), args.Text("minLevel"), std::move(token));
           }),
       std::nullopt, true});
  tools.push_back({"fault_occurrences", MonitorToolTexts::FaultOccurrences, "read-only",
                   AgentToolFunction::Create(
                       "fault_occurrences", MonitorToolTexts::FaultOccurrences, {text("fingerprint")},
                       [reads](const AgentToolArguments& args, base::CancellationToken token) {
                         // The dereference relies on "fingerprint" being declared a required
                         // parameter just above.
                         return OccurrencesAsync(reads, *args.Text("fingerprint"), std::move(token));
                       }),
                   std::nullopt, true});
  tools.push_back(
      {"fault_counts", MonitorToolTexts::FaultCounts, "read-only",
       AgentToolFunction::Create("fault_counts", MonitorToolTexts::FaultCounts, {},
                                 [reads, clock](const AgentToolArguments&, base::CancellationToken token) {
                                   return CountsAsync(reads, clock, std::move(token));
                                 }),
       std::nullopt, true});
  tools.push_back({"acknowledge_fault", MonitorToolTexts::AcknowledgeFault, "rw",
                   AgentToolFunction::Create(
                       "acknowledge_fault", MonitorToolTexts::AcknowledgeFault, {text("fingerprint")},
                       [commands](const AgentToolArguments& args, base::CancellationToken token) {
                         return AcknowledgeAsync(commands, *args.Text("fingerprint"), std::move(token));
                       }),
                   std::nullopt, false});
  // The only tool with a question for the user; acknowledging passes none although it also writes.
  tools.push_back(
      {"resolve_fault", MonitorToolTexts::ResolveFault, "rw",
       AgentToolFunction::Create("resolve_fault", MonitorToolTexts::ResolveFault, {text("fingerprint")},
                                 [commands](const AgentToolArguments& args, base::CancellationToken token) {
                                   return ResolveAsync(commands, *args.Text("fingerprint"), std::move(token));
                                 }),
       MonitorToolTexts::ResolveQuestion, false});
  return tools;
}

}  // namespace modules::monitor
