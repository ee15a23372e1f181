#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/Task.h"
#include "base/TimeProvider.h"
#include "base/logging/LogLevel.h"
#include "modules/monitor/capture/ILogRecordExporter.h"
#include "modules/monitor/capture/TelemetryResource.h"
#include "modules/monitor/contracts/IFaultIngest.h"

namespace modules::monitor {

// Turns each exported log record of the minimum level or worse into a Fault and sends the batch's
// faults to the install, one at a time, on the thread pool. A fault that cannot be sent is reported
// through the error callback (with capture suppressed) and dropped: nothing is retried or kept. An
// install that stays out of reach is reported once, not once per fault: a failure that repeats the
// previous write's failure is not reported again until a write has gone through.
class MonitorLogExporter final : public ILogRecordExporter {
 public:
  using ErrorCallback = std::function<void(std::exception_ptr)>;

  MonitorLogExporter(std::shared_ptr<IFaultIngest> ingest, base::LogLevel minimumLevel,
                     std::shared_ptr<base::TimeProvider> clock = nullptr, ErrorCallback onError = {});

  // The resource of the pipeline that owns the exporter; the empty resource until one is set.
  void SetResource(TelemetryResource resource);

  // Converts the batch and starts sending it without waiting.
  void Export(const std::vector<base::LogRecord>& batch) override;
  bool Shutdown(std::chrono::milliseconds timeout) override;
  // Completes once every capture in flight now has completed, however it ended.
  base::Task<> WhenCapturedAsync();

 private:
  Fault ToFault(const base::LogRecord& record, const std::string& app,
                const std::optional<std::string>& version) const;
  void Track(base::Task<> capture);

  // The failure of the last write, shared by every batch in flight; none after a write went through.
  struct Outage;
  // One fault after another, each awaited; a failed send is reported (unless it repeats the outage's)
  // and the next one goes on. A failing callback ends the batch.
  static base::Task<> CaptureAsync(std::shared_ptr<IFaultIngest> ingest, std::vector<Fault> faults,
                                   ErrorCallback onError, std::shared_ptr<Outage> outage);

  std::shared_ptr<IFaultIngest> ingest_;
  base::LogLevel minimumLevel_;
  std::shared_ptr<base::TimeProvider> clock_;
  ErrorCallback onError_;
  std::shared_ptr<Outage> outage_;
  TelemetryResource resource_;
  std::mutex mutex_;
  std::vector<base::Task<>> inFlight_;
};

}  // namespace modules::monitor
