/*
 * Checks how log records turn into faults and reach an ingest or a store. The exporter tests hand
 * batches straight to MonitorLogExporter, the telemetry tests log through a real logger factory
 * with a short batch delay, and the registration test builds service providers around the same
 * capture. Sending happens apart from logging, so a test first waits for the capture task,
 * releases the logger factory or disposes the provider, and only then reads the final result. The
 * last test reads source text instead, to keep the sending path from logging at levels the capture
 * would pick up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "base/logging/ILogger.h"
#include "base/logging/LoggerFactory.h"
#include "modules/monitor/capture/FaultReporter.h"
#include "modules/monitor/capture/FaultSink.h"
#include "modules/monitor/capture/MonitorFaultCaptureRegistration.h"
#include "modules/monitor/capture/MonitorLogExporter.h"
#include "modules/monitor/capture/MonitorTelemetry.h"
#include "modules/monitor/contracts/IFaultStore.h"
#include "modules/monitor/services/MonitorClientRegistration.h"
#include "modules/monitor/support/MonitorInstall.h"
#include "modules/monitor/support/RecordingIngest.h"
#include "modules/monitor/support/RecordingPorts.h"

namespace modules::monitor {
namespace {

using base::LogLevel;
using monitor_test::RecordingIngest;

base::LogRecord Record(LogLevel level, std::string category = "Tirsane.Monitor.Faults",
                       std::string message = "M") {
  base::LogRecord record;
  record.Timestamp = std::chrono::system_clock::now();
  record.Category = std::move(category);
  record.Level = level;
  record.Message = std::move(message);
  return record;
}

// Exports one batch through a fresh exporter and answers the faults it sent.
std::vector<Fault> Export(std::vector<base::LogRecord> batch, bool named = true) {
  auto ingest = std::make_shared<RecordingIngest>();
  MonitorLogExporter exporter(ingest, LogLevel::Warning);
  // Without this resource the exporter has no application name, and the faults carry the app
  // "unknown".
  if (named) exporter.SetResource({{{"service.name", "Quarnix Admin"}, {"service.version", "1.2"}}});
  exporter.Export(batch);
  // The recorded faults are read only once the capture task has completed; otherwise a send still
  // under way could be missing from the answer.
  exporter.WhenCapturedAsync().Wait();
  return ingest->Faults();
}

// Throws when the count is not one, because GoogleTest's fatal assertions work only in functions
// returning void. The exception ends the calling test as failed and keeps faults[0] from reading
// an empty vector.
Fault ExportOne(base::LogRecord record, bool named = true) {
  auto faults = Export({std::move(record)}, named);
  if (faults.size() != 1)
    throw std::runtime_error("expected one fault, got " + std::to_string(faults.size()));
  return faults[0];
}

TEST(MonitorLogExporter, TurnsLogRecordsIntoFaults) {
  // With the threshold at Warning, Information and Debug fall below it, and None yields no fault
  // either. All three go in one batch, so an empty result covers each of them.
  EXPECT_TRUE(
      Export({Record(LogLevel::Information), Record(LogLevel::Debug), Record(LogLevel::None)}).empty());
  const auto levels =
      Export({Record(LogLevel::Warning), Record(LogLevel::Error), Record(LogLevel::Critical)});
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].Level, FaultLevel::Warning);
  EXPECT_EQ(levels[1].Level, FaultLevel::Error);
  EXPECT_EQ(levels[2].Level, FaultLevel::Critical);

  const Fault entry = ExportOne(Record(LogLevel::Warning));
  // A record without an exception gets this fixed type, and its log message becomes the fault's
  // message.
  EXPECT_EQ(entry.Type, "LogEntry");
  EXPECT_EQ(entry.Message, "M");
  EXPECT_FALSE(entry.StackTrace);
  EXPECT_EQ(entry.Origin.App, "Quarnix Admin");
  EXPECT_EQ(entry.Version, "1.2");
  EXPECT_TRUE(std::regex_match(entry.Id, std::regex("[0-9a-f]{32}"))) << entry.Id;
  // The context is present but empty for a record without properties, which is not the same as an
  // absent one; testing the optional first keeps the dereference valid.
  EXPECT_TRUE(entry.Context && entry.Context->empty());

  struct Case {
    const char* label;
    std::exception_ptr exception;
    const char* type;
    const char* message;
  };
  // The same exception pointer is reused alone, nested and beside another. An aggregate holding
  // exactly one exception is looked through at any depth, so both single cases give the inner type
  // and "x", while two inner exceptions leave the aggregate itself as the fault.
  const auto invalid = std::make_exception_ptr(base::InvalidOperationException("x"));
  const Case cases[] = {
      {"one inside an aggregate", std::make_exception_ptr(base::AggregateException({invalid})),
       "System.InvalidOperationException", "x"},
      {"nested aggregates",
       std::make_exception_ptr(
           base::AggregateException({std::make_exception_ptr(base::AggregateException({invalid}))})),
       "System.InvalidOperationException", "x"},
      {"two inside an aggregate",
       std::make_exception_ptr(
           base::AggregateException({invalid, std::make_exception_ptr(base::IOException())})),
       "System.AggregateException", "One or more errors occurred."},
      {"a standard exception", std::make_exception_ptr(std::runtime_error("disk")), "std::runtime_error",
       "disk"},
      {"not an exception", std::make_exception_ptr(42), "int", "Unknown error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    base::LogRecord record = Record(LogLevel::Error);
    // Once an exception is attached, type and message come from it and the record's own "M" no
    // longer shows. A thrown int has no message, so a fixed text takes its place.
    record.Exception = c.exception;
    const Fault fault = ExportOne(record);
    EXPECT_EQ(fault.Type, c.type);
    EXPECT_EQ(fault.Message, c.message);
    EXPECT_FALSE(fault.StackTrace);
  }
}

TEST(MonitorLogExporter, OriginsAndLimits) {
  struct Case {
    const char* category;
    const char* module;
  };
  // The module is not simply the first part of the category: "Tirsane.Monitor.Faults" gives
  // "Monitor", whereas "Haulvane.Orders" gives "Haulvane" and a lone "Tirsane" stands for itself.
  // An empty category gives "unknown".
  const Case cases[] = {{"Tirsane.Monitor.Faults", "Monitor"},
                        {"Tirsane", "Tirsane"},
                        {"Haulvane.Orders", "Haulvane"},
                        {"", "unknown"}};
  for (const auto& c : cases) {
    const Fault fault = ExportOne(Record(LogLevel::Warning, c.category));
    EXPECT_EQ(fault.Origin.Module, c.module) << c.category;
    // The surface keeps the whole category unchanged, even when it is empty and the module falls
    // back to "unknown".
    EXPECT_EQ(fault.Origin.Surface, c.category);
  }
  EXPECT_EQ(ExportOne(Record(LogLevel::Warning), false).Origin.App, "unknown");

  base::LogRecord big = Record(LogLevel::Warning, "Tirsane.Monitor", std::string(5000, 'm'));
  // Sixty properties, Key0 to Key59, exceed the limit of fifty. The first fifty are kept in order,
  // so the last one left is Key49; the message is likewise cut from 5000 characters to 4000.
  for (int i = 0; i < 60; ++i) big.Properties.emplace_back("Key" + std::to_string(i), std::to_string(i));
  const Fault fitted = ExportOne(big);
  EXPECT_EQ(fitted.Message, std::string(4000, 'm'));
  ASSERT_EQ(fitted.Context->size(), 50u);
  EXPECT_EQ(fitted.Context->back().first, "Key49");

  base::LogRecord keys = Record(LogLevel::Warning);
  // Of two properties with the same key the first value wins, and the message template under
  // {OriginalFormat} is not carried into the context, so three entries shrink to one.
  keys.Properties = {
      {"Module", "first"}, {"Module", "second"}, {"{OriginalFormat}", "{Module} did not load"}};
  const Fault kept = ExportOne(keys);
  ASSERT_EQ(kept.Context->size(), 1u);
  EXPECT_EQ((*kept.Context)[0], std::make_pair(std::string("Module"), std::optional<std::string>("first")));

  // A cut never leaves half of a surrogate pair.
  Fault emoji;
  // The emoji takes two UTF-16 units, so the text is 4001 units long and the limit of 4000 falls
  // in the middle of the pair. The whole character is dropped, leaving 3999.
  emoji.Message = std::string(3999, 'a') + "\xF0\x9F\x98\x80";
  EXPECT_EQ(FaultSink::Fit(emoji).Message, std::string(3999, 'a'));
}

// A failing send is reported with capture suppressed, so what the report logs is not sent as well; an
// install that stays out of reach is reported once, however many faults it misses.
TEST(MonitorTelemetry, AnUnreachableInstallIsReportedOncePerOutageAndNeverFeedsItself) {
  monitor_test::MonitorInstall fake;
  fake.Fault("IFaultIngest", "IngestAsync", "unreachable", "The install could not be reached.");
  base::ServiceCollection services;
  MonitorClientRegistration::AddMonitorClient(services, fake.relay);
  auto provider = services.BuildServiceProvider();

  std::mutex mutex;
  std::condition_variable reported;
  std::vector<std::string> reports;
  // Declared ahead of the factory because the report callback captures it by reference, and filled
  // in before the first warning is logged, so the callback finds it set when a send fails.
  std::shared_ptr<base::ILogger> logger;
  auto loggers = MonitorTelemetry::Capture(
      FaultSink::Resolve(*provider), "Quarnix Admin", std::nullopt, LogLevel::Warning, nullptr,
      [&](std::exception_ptr error) {
        // This warning meets the capture threshold on purpose: were capture not suppressed while
        // reporting, it would become a fourth fault. It is logged before the lock is taken, so the
        // mutex is not held during logging.
        logger->LogWarning("Monitor could not send a fault: {Reason}", base::ExceptionMessage(error));
        std::lock_guard lock(mutex);
        reports.push_back(base::ExceptionMessage(error));
        reported.notify_all();
      },
      BatchExportOptions{.ScheduledDelay = std::chrono::milliseconds(10)});
  logger = loggers->CreateLogger("Tirsane.Host");
  // Three faults fail in the same way during one outage: three calls must reach the install, but
  // only one report may come out.
  for (int i = 0; i < 3; ++i) logger->LogWarning("{Module} did not load", "chat");
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(reported.wait_for(lock, std::chrono::seconds(10), [&] { return reports.size() >= 1; }));
  }
  // Polls for at most about ten seconds (1000 times 10 ms) and does not fail by itself; the exact
  // count is checked after the pipeline has been released.
  for (int i = 0; i < 1000 && fake.install.Calls().size() < 3; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Long enough for a fourth fault, had the report been captured, to go out.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Releasing the factory ends the pipeline before the reports are read, which is why the checks
  // below take no lock.
  loggers.reset();
  EXPECT_EQ(fake.install.Calls().size(), 3u);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "unreachable: The install could not be reached.");
}

// Writes that fail as scripted ("" goes through); what the exporter reports of them.
class ScriptedIngest final : public IFaultIngest {
 public:
  explicit ScriptedIngest(std::vector<std::string> outcomes) : outcomes_(std::move(outcomes)) {}
  base::Task<> IngestAsync(Fault, base::CancellationToken) override {
    // Calls beyond the end of the script go through, just like an empty outcome.
    std::string outcome = next_ < outcomes_.size() ? outcomes_[next_] : "";
    ++next_;
    if (outcome.empty()) return base::Task<>::CompletedTask();
    // The failure travels in the returned task instead of being thrown from the call, so the
    // exporter meets it when it observes the send.
    return base::FromException(std::make_exception_ptr(base::InvalidOperationException(outcome)));
  }

 private:
  std::vector<std::string> outcomes_;
  std::size_t next_ = 0;
};

TEST(MonitorLogExporter, AFailureIsReportedOncePerOutage) {
  const std::string away = "unreachable: The install could not be reached.";
  const std::string refused = "forbidden: Not allowed.";
  struct Case {
    const char* name;
    std::vector<std::string> outcomes;  // one per fault, in order; "" went through
    std::vector<std::string> reported;
  };
  // The exporter compares a failure with the last one only. In the third case away, refused,
  // refused, away gives three reports: the repeated refusal is silent, but the return to the
  // earlier message counts as new. A write that goes through clears the memory, so the same
  // message is reported again afterwards.
  const std::vector<Case> cases = {
      {"an outage that lasts", {away, away, away, away}, {away}},
      {"a write that goes through ends it", {away, away, "", away, away}, {away, away}},
      {"a different failure is said", {away, refused, refused, away}, {away, refused, away}},
      {"nothing fails", {"", ""}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> reports;
    MonitorLogExporter exporter(std::make_shared<ScriptedIngest>(c.outcomes), LogLevel::Warning, nullptr,
                                [&](std::exception_ptr e) { reports.push_back(base::ExceptionMessage(e)); });
    // Batches one after another, as the processor hands them over: the outage spans them.
    for (std::size_t i = 0; i < c.outcomes.size(); i += 2) {
      // Batches hold two records, and the last takes what remains. Five outcomes split into 2, 2
      // and 1, so the second outage of that case starts at the end of one batch and continues in
      // the next, where it must stay silent.
      std::vector<base::LogRecord> batch(std::min<std::size_t>(2, c.outcomes.size() - i),
                                         Record(LogLevel::Error));
      exporter.Export(batch);
      exporter.WhenCapturedAsync().Wait();
    }
    EXPECT_EQ(reports, c.reported);
  }
}

TEST(MonitorTelemetry, LoggingNeverWaitsForTheInstall) {
  auto ingest = std::make_shared<RecordingIngest>();
  ingest->Hold();
  auto loggers =
      MonitorTelemetry::Capture(ingest, "Quarnix Admin", "2.0", LogLevel::Warning, nullptr, {},
                                BatchExportOptions{.ScheduledDelay = std::chrono::milliseconds(10)});
  auto logger = loggers->CreateLogger("Tirsane.Host");
  logger->LogError("first");
  // Waiting for the first send to arrive makes sure that it is the one being held when the later
  // records are logged.
  ASSERT_TRUE(ingest->WaitFor(1));
  // The first send is still held: these return at once and queue behind it.
  const auto started = std::chrono::steady_clock::now();
  logger->LogError("second");
  logger->LogCritical("third");
  logger->LogInformation("not a fault");
  // Held sends never end on their own: any bound tells queueing from waiting, however loaded the machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  // Only the held fault has reached the ingest; the next two are queued behind it.
  EXPECT_EQ(ingest->Faults().size(), 1u);
  // The hold must be lifted before the factory is released, since the release waits for sends that
  // would not end otherwise.
  ingest->Release();
  loggers.reset();  // flushes what is queued and waits for the sends
  const auto faults = ingest->Faults();
  // The Information entry is below the threshold and never becomes a fault, so four log calls give
  // three, in the order they were logged.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[2].Message, "third");
  EXPECT_EQ(faults[2].Version, "2.0");
}

// Plays the store for a composition that registers no ingest. Written faults are kept in order for
// the test to read, queries are passed to the recording ports, and acknowledging or resolving
// completes at once without effect.
class RecordingStore final : public IFaultStore {
 public:
  std::vector<Fault> Written;
  monitor_test::RecordingPorts ports;
  base::Task<FaultGroupList> GroupsAsync(FaultQuery q, base::CancellationToken t) override {
    return ports.GroupsAsync(q, t);
  }
  base::Task<FaultList> OccurrencesAsync(std::string f, std::int32_t n, base::CancellationToken t) override {
    return ports.OccurrencesAsync(f, n, t);
  }
  base::Task<TextList> AppsAsync(base::CancellationToken t) override { return ports.AppsAsync(t); }
  base::Task<FaultCounts> CountsAsync(FaultCountsQuery q, base::CancellationToken t) override {
    return ports.CountsAsync(q, t);
  }
  base::Task<> WriteFaultAsync(Fault fault, base::CancellationToken) override {
    Written.push_back(std::move(fault));
    return base::Task<>::CompletedTask();
  }
  base::Task<> SetAcknowledgedAsync(std::string, bool, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
  base::Task<> SetResolvedAsync(std::string, bool, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
};

TEST(MonitorFaultCaptureRegistration, ComposesTheApplicationsLoggerFactory) {
  {
    base::ServiceCollection services;
    auto store = std::make_shared<RecordingStore>();
    services.AddSingleton<IFaultStore>(store);
    MonitorFaultCaptureRegistration::AddMonitorFaultCapture(services, "Quarnix Admin");
    auto provider = services.BuildServiceProvider();
    EXPECT_NE(provider->GetService<IFaultReporter>(), nullptr);
    provider->GetRequiredService<base::ILoggerFactory>()->CreateLogger("Tirsane.Host")->LogWarning("sent");
    provider->Dispose();  // the pipeline flushes as the provider lets it go
    ASSERT_EQ(store->Written.size(), 1u);
    EXPECT_EQ(store->Written[0].Message, "sent");
    EXPECT_EQ(store->Written[0].Origin.App, "Quarnix Admin");
    // No version was given at registration, so the fault carries none rather than an empty text.
    EXPECT_FALSE(store->Written[0].Version);
  }
  {
    base::ServiceCollection services;
    MonitorFaultCaptureRegistration::AddMonitorFaultCapture(services, "Quarnix Admin");
    auto provider = services.BuildServiceProvider();
    // Registration without a port succeeds; the missing dependency shows only when the logger
    // factory is first resolved, so the expected exception belongs to this call.
    try {
      provider->GetRequiredService<base::ILoggerFactory>();
      ADD_FAILURE() << "the capture resolved without a port";
    } catch (const base::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(),
                "Monitor's fault capture needs IFaultIngest (AddMonitorClient, or AddMonitorServices beside "
                "a store) "
                "or an IFaultStore.");
    }
  }
  {
    // A factory registered first wins: the capture is then not installed.
    base::ServiceCollection services;
    auto own = std::make_shared<base::LoggerFactory>();
    services.AddSingleton<base::ILoggerFactory>(own);
    MonitorFaultCaptureRegistration::AddMonitorFaultCapture(services, "Quarnix Admin");
    EXPECT_EQ(services.BuildServiceProvider()->GetRequiredService<base::ILoggerFactory>(), own);
  }
  base::ServiceCollection services;
  // An empty name and one of spaces only are both refused at registration, before any provider is
  // built.
  for (const char* blank : {"", "  "}) {
    try {
      MonitorFaultCaptureRegistration::AddMonitorFaultCapture(services, blank);
      ADD_FAILURE() << "a blank app was taken";
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "app");
    }
  }
  EXPECT_THROW(FaultReporter(nullptr), base::ArgumentNullException);
  EXPECT_THROW(MonitorLogExporter(nullptr, LogLevel::Warning), base::ArgumentNullException);

  std::ostringstream out;
  // DefaultReport returns a callable bound to the given stream; calling it with an exception
  // writes one line made of the app name, a fixed phrase and the exception's message.
  MonitorFaultCaptureRegistration::DefaultReport(
      "Quarnix Admin", out)(std::make_exception_ptr(base::TimeoutException("Timed out.")));
  EXPECT_EQ(out.str(), "Quarnix Admin: a fault could not be written to Monitor: Timed out.\n");
  // A late fault of a composition that was let go ends quietly, alone or as the first of several.
  out.str("");
  const auto disposed = std::make_exception_ptr(base::ObjectDisposedException("CurlHttpHandler"));
  MonitorFaultCaptureRegistration::DefaultReport("Quarnix Admin", out)(disposed);
  // The aggregate is judged by its first inner exception, so one that starts with a disposed
  // object stays as quiet as the bare exception does.
  MonitorFaultCaptureRegistration::DefaultReport(
      "Quarnix Admin", out)(std::make_exception_ptr(base::AggregateException({disposed})));
  EXPECT_EQ(out.str(), "");
}

// The capture sends through the relay client and its HTTP transport: if either logged a warning of its
// own, a failing send would become a new fault, and so on without end.
TEST(MonitorFaultCapture, TheRelayPathLogsNothingItWouldCapture) {
  const char* source = std::getenv("QX_SOURCE_DIR");
  // The source root comes from the environment variable when it is set, otherwise from the working
  // directory. A run without the sources beside it is skipped, not failed.
  const std::filesystem::path root = source ? source : std::filesystem::current_path();
  if (!std::filesystem::exists(root / "src/application/relay"))
    GTEST_SKIP() << "the sources are not at " << root;
  // Matches plain text, so a mention in a comment or a string counts as well. Information and
  // Debug are left out of the pattern because they lie below the Warning threshold and cannot
  // become faults.
  const std::regex logging(R"(Log(Warning|Error|Critical)\b|LogLevel::(Warning|Error|Critical))");
  int read = 0;
  for (const char* folder : {"src/application/relay", "src/base/http"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      ++read;
      EXPECT_FALSE(std::regex_search(text.str(), logging)) << entry.path();
    }
  }
  // Guards against passing on nothing: if the folders held few or no files, the search above would
  // find no match and prove little.
  EXPECT_GT(read, 10);
}

}  // namespace
}  // namespace modules::monitor
