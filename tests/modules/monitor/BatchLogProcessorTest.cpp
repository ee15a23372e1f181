/*
 * Drives the batch processor against an exporter whose exports can be held shut, so a test decides
 * when the worker is busy and can fill the queue behind it. One mutex guards the gate, the batch
 * sizes and the shutdown timeout, and one condition variable serves both the test waiting for
 * batches and the worker waiting for the gate. A blocked exporter has to be opened before shutdown
 * can drain the rest.
 */
#include "modules/monitor/capture/BatchLogProcessor.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace modules::monitor {
namespace {

using namespace std::chrono_literals;

// Records batch sizes; with `block`, the first export waits until released.
class GatedExporter final : public ILogRecordExporter {
 public:
  explicit GatedExporter(bool block) : open_(!block) {}
  void Export(const std::vector<base::LogRecord>& batch) override {
    std::unique_lock lock(mutex_);
    // The size is recorded and announced before the wait on the gate, so WaitForBatches sees an
    // export that is still held.
    batches_.push_back(batch.size());
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  bool Shutdown(std::chrono::milliseconds timeout) override {
    std::lock_guard lock(mutex_);
    shutdownTimeout_ = timeout;
    return true;
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool WaitForBatches(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [&] { return batches_.size() >= count; });
  }
  std::vector<std::size_t> Batches() {
    std::lock_guard lock(mutex_);
    return batches_;
  }
  std::chrono::milliseconds ShutdownTimeout() {
    std::lock_guard lock(mutex_);
    return shutdownTimeout_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_;
  std::vector<std::size_t> batches_;
  std::chrono::milliseconds shutdownTimeout_{-1};
};

TEST(BatchLogProcessor, FullBatchesGoAtOnceAndAFullQueueDrops) {
  auto exporter = std::make_shared<GatedExporter>(true);
  BatchLogProcessor processor(exporter, {.MaxQueueSize = 4, .ScheduledDelay = 1h, .MaxExportBatchSize = 2});
  const base::LogRecord record;
  EXPECT_TRUE(processor.OnEmit(record));
  EXPECT_TRUE(processor.OnEmit(record));
  // A full batch wakes the worker long before the scheduled delay; its export is held open.
  ASSERT_TRUE(exporter->WaitForBatches(1));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(processor.OnEmit(record));
  EXPECT_FALSE(processor.OnEmit(record));  // the queue holds four
  exporter->Open();
  processor.Shutdown();
  // Seven records are offered up to here: two are held in the exporter, four fill the queue and
  // one is refused. The six accepted ones leave as three batches of two, so shutdown drains the
  // queue.
  EXPECT_EQ(exporter->Batches(), (std::vector<std::size_t>{2, 2, 2}));
  EXPECT_GT(exporter->ShutdownTimeout(), 29s);
  EXPECT_FALSE(processor.OnEmit(record));
}

TEST(BatchLogProcessor, APartBatchGoesAfterTheScheduledDelay) {
  auto exporter = std::make_shared<GatedExporter>(false);
  BatchLogProcessor processor(exporter, {.ScheduledDelay = 20ms});
  processor.OnEmit({});
  ASSERT_TRUE(exporter->WaitForBatches(1));
  EXPECT_EQ(exporter->Batches(), (std::vector<std::size_t>{1}));
}

}  // namespace
}  // namespace modules::monitor
