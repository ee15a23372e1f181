/*
 * Turns batches of log records into faults and sends them to an ingest in the background. Export
 * copies the resource, converts the records with ToFault and starts CaptureAsync, whose task Track
 * keeps until a later call finds it completed. Shutdown waits on the tasks still kept, through
 * WhenCapturedAsync. The resource and the task list share one mutex, while the outage state has
 * its own because running sends use it.
 */
#include "modules/monitor/capture/MonitorLogExporter.h"

#include <future>
#include <optional>
#include <string>

#include "base/Guid.h"
#include "base/Text.h"
#include "modules/monitor/capture/FaultFactory.h"
#include "modules/monitor/capture/FaultSink.h"
#include "modules/monitor/capture/SuppressInstrumentationScope.h"

namespace modules::monitor {

// Shared by all sends of one exporter, so that a failure repeated across batches is reported once.
struct MonitorLogExporter::Outage {
  std::mutex Mutex;
  std::optional<std::string> LastFailure;

  // Whether this failure starts an outage (or changes what it says): only then is it reported.
  bool Failed(const std::string& sentence) {
    std::lock_guard lock(Mutex);
    // Failures A, A, B, then a success, then B report A, B and B: the second A is no news, and the
    // success clears the memory.
    const bool news = LastFailure != sentence;
    LastFailure = sentence;
    return news;
  }
  void Succeeded() {
    std::lock_guard lock(Mutex);
    LastFailure.reset();
  }
};

namespace {

// "Tirsane.Monitor.Faults" is module "Monitor"; any other category names its module first.
std::string ModuleOf(const std::string& category) {
  const std::size_t first = category.find('.');
  if (first == std::string::npos) return category;
  if (category.compare(0, first, "Tirsane") != 0) return category.substr(0, first);
  // In the example above the dots are at 7 and 15, so substr(8, 7) gives "Monitor". Without a
  // second dot the rest of the category is taken.
  const std::size_t second = category.find('.', first + 1);
  return category.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

FaultLevel LevelOf(base::LogLevel level) {
  if (level == base::LogLevel::Warning) return FaultLevel::Warning;
  if (level == base::LogLevel::Critical) return FaultLevel::Critical;
  // Every level other than Warning and Critical ends here, including lower ones if the minimum
  // level lets them through.
  return FaultLevel::Error;
}

void Report(const MonitorLogExporter::ErrorCallback& onError, std::exception_ptr error) {
  if (!onError) return;
  // Capture skips records written under this scope, so a callback that logs does not turn its own
  // report into another fault.
  SuppressInstrumentationScope suppressed;
  onError(std::move(error));
}

}  // namespace

base::Task<> MonitorLogExporter::CaptureAsync(std::shared_ptr<IFaultIngest> ingest, std::vector<Fault> faults,
                                              ErrorCallback onError, std::shared_ptr<Outage> outage) {
  // One fault at a time, in batch order; a failed send does not stop those after it.
  for (Fault& fault : faults) {
    std::exception_ptr failure;
    try {
      auto sending = ingest->IngestAsync(std::move(fault), {});
      co_await sending;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure)
      outage->Succeeded();
    else if (outage->Failed(base::ExceptionMessage(failure)))
      Report(onError, failure);
  }
}

MonitorLogExporter::MonitorLogExporter(std::shared_ptr<IFaultIngest> ingest, base::LogLevel minimumLevel,
                                       std::shared_ptr<base::TimeProvider> clock, ErrorCallback onError)
    : ingest_(std::move(ingest)),
      minimumLevel_(minimumLevel),
      clock_(clock ? std::move(clock) : base::TimeProvider::System()),
      onError_(std::move(onError)),
      outage_(std::make_shared<Outage>()) {
  base::ThrowIfNull(ingest_, "ingest");
}

void MonitorLogExporter::SetResource(TelemetryResource resource) {
  std::lock_guard lock(mutex_);
  resource_ = std::move(resource);
}

Fault MonitorLogExporter::ToFault(const base::LogRecord& record, const std::string& app,
                                  const std::optional<std::string>& version) const {
  Fault fault;
  fault.Origin = {app, ModuleOf(record.Category), record.Category};
  // A timestamp at the epoch counts as not set, and the clock's time is used instead.
  fault.At = record.Timestamp.time_since_epoch().count() != 0
                 ? base::DateTimeOffset::FromSystemClock(record.Timestamp)
                 : base::DateTimeOffset::FromSystemClock(clock_->GetUtcNow());
  fault.Id = base::Guid::NewGuid().ToString("N");
  fault.Level = LevelOf(record.Level);
  fault.Version = version;
  if (record.Exception) {
    // C++ exceptions carry no stack trace, so a captured fault has none.
    const std::exception_ptr reported = FaultFactory::Root(record.Exception);
    fault.Type = FaultFactory::TypeName(reported);
    // The exception's own message is used, and the record's text is not carried into the fault.
    fault.Message = base::ExceptionMessage(reported);
  } else {
    fault.Type = "LogEntry";
    fault.Message = !record.Message.empty() ? record.Message : record.Template;
  }
  if (!record.Properties.empty()) {
    std::vector<std::pair<std::string, std::optional<std::string>>> entries;
    for (const auto& [key, value] : record.Properties) {
      if (key == "{OriginalFormat}") continue;
      bool seen = false;
      // The first value of a repeated key wins: a=1, b=2, a=3 becomes a=1, b=2.
      for (const auto& entry : entries) seen = seen || entry.first == key;
      if (!seen) entries.emplace_back(key, value);
    }
    fault.Context = base::wire::MakeMap(std::move(entries));
  }
  return FaultSink::Fit(std::move(fault));
}

void MonitorLogExporter::Export(const std::vector<base::LogRecord>& batch) {
  TelemetryResource resource;
  {
    // Copied under the lock, so SetResource may run during the conversion and the whole batch
    // still carries one app and version.
    std::lock_guard lock(mutex_);
    resource = resource_;
  }
  const std::string* name = resource.Find("service.name");
  const std::string app = name ? *name : "unknown";
  const std::string* versionText = resource.Find("service.version");
  const std::optional<std::string> version = versionText ? std::optional(*versionText) : std::nullopt;

  std::vector<Fault> faults;
  for (const base::LogRecord& record : batch) {
    if (record.Level < minimumLevel_ || record.Level >= base::LogLevel::None) continue;
    faults.push_back(ToFault(record, app, version));
  }
  if (faults.empty()) return;
  // The lambda owns the faults and holds its own pointers instead of the exporter, so a send can
  // outlast both the batch and this object.
  Track(base::Run(
      [ingest = ingest_, faults = std::move(faults), onError = onError_, outage = outage_]() mutable {
        return CaptureAsync(ingest, std::move(faults), onError, outage);
      }));
}

void MonitorLogExporter::Track(base::Task<> capture) {
  std::lock_guard lock(mutex_);
  // Completed tasks are dropped on each call, or the list would grow with every batch.
  std::erase_if(inFlight_, [](const base::Task<>& task) { return task.IsCompleted(); });
  inFlight_.push_back(std::move(capture));
}

base::Task<> MonitorLogExporter::WhenCapturedAsync() {
  std::vector<base::Task<>> pending;
  {
    std::lock_guard lock(mutex_);
    pending = inFlight_;
  }
  auto done = std::make_shared<base::TaskCompletionSource<>>();
  // The extra one stands for this method itself: with three tasks the count starts at 4, and the
  // result cannot be set before every callback is attached. With no tasks the call to arrive below
  // completes it at once.
  auto left = std::make_shared<std::atomic<std::size_t>>(pending.size() + 1);
  const auto arrive = [done, left] {
    if (left->fetch_sub(1) == 1) done->TrySetResult();
  };
  for (const auto& task : pending) task.OnCompleted(arrive);
  arrive();
  return done->GetTask();
}

bool MonitorLogExporter::Shutdown(std::chrono::milliseconds timeout) {
  // Shared with the callback, because after a time-out the sends may finish when this method has
  // already returned, and the promise must still exist then.
  auto finished = std::make_shared<std::promise<void>>();
  std::future<void> waiting = finished->get_future();
  WhenCapturedAsync().OnCompleted([finished] { finished->set_value(); });
  return waiting.wait_for(timeout) == std::future_status::ready;
}

}  // namespace modules::monitor
