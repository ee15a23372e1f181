#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/IPipelineCommands.h"
#include "modules/datafactory/contracts/IPipelineGraphStoreReads.h"

namespace modules::datafactory {

// Saves edited pipeline graphs one at a time, in the order they were handed over, each as a whole.
class PipelineGraphService {
 public:
  PipelineGraphService(std::shared_ptr<IPipelineGraphStoreReads> store,
                       std::shared_ptr<IPipelineCommands> commands);

  // Graphs load straight through it.
  const std::shared_ptr<IPipelineGraphStoreReads>& Store() const { return store_; }

  // Sends the graph once every earlier save has ended, however it ended; the task is this save's
  // alone. A missing graph throws ArgumentNullException naming "graph" at once. Any thread.
  base::Task<> SaveAsync(std::optional<PipelineGraph> graph, base::CancellationToken cancellation = {});

 private:
  base::Task<> WriteAfterAsync(base::Task<> previous, PipelineGraph graph,
                               base::CancellationToken cancellation);

  std::shared_ptr<IPipelineGraphStoreReads> store_;
  std::shared_ptr<IPipelineCommands> commands_;
  std::mutex mutex_;
  base::Task<> last_ = base::Task<>::CompletedTask();
};

}  // namespace modules::datafactory
