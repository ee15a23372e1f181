#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "base/logging/LogRecord.h"
#include "modules/monitor/capture/ILogRecordExporter.h"

namespace modules::monitor {

struct BatchExportOptions {
  std::size_t MaxQueueSize = 2048;
  std::chrono::milliseconds ScheduledDelay{5000};
  // How long the shutdown flush may take, exporting and waiting for the exporter together.
  std::chrono::milliseconds ExporterTimeout{30000};
  std::size_t MaxExportBatchSize = 512;
};

// Queues log records and exports them in batches on a worker thread of its own: a batch as soon as
// one is full, and whatever is queued at the latest after the scheduled delay. A full queue drops
// the record; whoever logs never waits for an export.
class BatchLogProcessor {
 public:
  BatchLogProcessor(std::shared_ptr<ILogRecordExporter> exporter, BatchExportOptions options = {});
  ~BatchLogProcessor();
  BatchLogProcessor(const BatchLogProcessor&) = delete;
  BatchLogProcessor& operator=(const BatchLogProcessor&) = delete;

  // False when the queue was full (or the processor shut down) and the record was dropped.
  bool OnEmit(const base::LogRecord& record);
  // Exports what is queued and shuts the exporter down, within the exporter time-out altogether.
  // Later calls do nothing.
  void Shutdown();

 private:
  void Run();
  // Takes up to one batch off the queue; call under the lock.
  std::vector<base::LogRecord> TakeBatchLocked();

  std::shared_ptr<ILogRecordExporter> exporter_;
  BatchExportOptions options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<base::LogRecord> queue_;
  bool stopping_ = false;
  bool shutDown_ = false;
  std::thread worker_;
};

}  // namespace modules::monitor
