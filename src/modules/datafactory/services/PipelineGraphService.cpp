#include "modules/datafactory/services/PipelineGraphService.h"

#include "base/Exceptions.h"

namespace modules::datafactory {

PipelineGraphService::PipelineGraphService(std::shared_ptr<IPipelineGraphStoreReads> store,
                                           std::shared_ptr<IPipelineCommands> commands)
    : store_(std::move(store)), commands_(std::move(commands)) {}

base::Task<> PipelineGraphService::SaveAsync(std::optional<PipelineGraph> graph,
                                             base::CancellationToken cancellation) {
  if (!graph) throw base::ArgumentNullException("graph");
  std::lock_guard lock(mutex_);
  last_ = WriteAfterAsync(last_, std::move(*graph), std::move(cancellation));
  return last_;
}

base::Task<> PipelineGraphService::WriteAfterAsync(base::Task<> previous, PipelineGraph graph,
                                                   base::CancellationToken cancellation) {
  try {
    co_await previous;
  } catch (...) {
    // The earlier save's fault is its own task's to report; this graph goes out regardless.
  }
  auto saving = commands_->SaveGraphAsync(std::move(graph), std::move(cancellation));
  co_await saving;
}

}  // namespace modules::datafactory
