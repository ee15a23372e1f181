/*
 * Moves log records from the threads that log to an exporter through a bounded queue and one
 * worker thread. OnEmit fills the queue, Run empties it in batches, and Shutdown stops intake,
 * joins the worker and then closes the exporter. The queue and both stop flags are shared under
 * one mutex, which is released while a batch is exported.
 */
#include "modules/monitor/capture/BatchLogProcessor.h"

#include "base/Exceptions.h"

namespace modules::monitor {

BatchLogProcessor::BatchLogProcessor(std::shared_ptr<ILogRecordExporter> exporter, BatchExportOptions options)
    : exporter_(std::move(exporter)), options_(options) {
  base::ThrowIfNull(exporter_, "exporter");
  // A batch size of 0 would take nothing and keep the drain loop spinning; one above the queue
  // size could never be reached, leaving only the delay to wake the worker.
  if (options_.MaxExportBatchSize == 0 || options_.MaxExportBatchSize > options_.MaxQueueSize)
    throw base::ArgumentOutOfRangeException("options");
  // Started last, so a rejected argument leaves no running thread behind.
  worker_ = std::thread([this] { Run(); });
}

BatchLogProcessor::~BatchLogProcessor() {
  Shutdown();
}

bool BatchLogProcessor::OnEmit(const base::LogRecord& record) {
  std::lock_guard lock(mutex_);
  if (stopping_ || queue_.size() >= options_.MaxQueueSize) return false;
  queue_.push_back(record);
  if (queue_.size() >= options_.MaxExportBatchSize) wake_.notify_one();
  return true;
}

std::vector<base::LogRecord> BatchLogProcessor::TakeBatchLocked() {
  const std::size_t count = std::min(queue_.size(), options_.MaxExportBatchSize);
  std::vector<base::LogRecord> batch(
      std::make_move_iterator(queue_.begin()),
      std::make_move_iterator(queue_.begin() + static_cast<std::ptrdiff_t>(count)));
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
  return batch;
}

void BatchLogProcessor::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait_for(lock, options_.ScheduledDelay,
                   [this] { return stopping_ || queue_.size() >= options_.MaxExportBatchSize; });
    // Everything queued goes out, a batch at a time, before the worker sleeps again or stops.
    while (!queue_.empty()) {
      std::vector<base::LogRecord> batch = TakeBatchLocked();
      // Unlocked so that OnEmit can go on queueing during a slow export.
      lock.unlock();
      try {
        exporter_->Export(batch);
      } catch (...) {
        // An exporter that fails loses its batch; the worker keeps the pipeline going.
      }
      lock.lock();
    }
    // Tested after the drain; OnEmit refuses records once stopping_ is set, so none is left
    // behind.
    if (stopping_) break;
  }
}

void BatchLogProcessor::Shutdown() {
  const auto started = std::chrono::steady_clock::now();
  {
    std::unique_lock lock(mutex_);
    if (shutDown_) return;
    shutDown_ = true;
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
  const auto spent =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  // With a time-out of 30000 ms, 12000 spent leaves 18000, and 31000 spent gives 0 instead of a
  // negative wait.
  exporter_->Shutdown(std::max(std::chrono::milliseconds(0), options_.ExporterTimeout - spent));
}

}  // namespace modules::monitor
