#pragma once

#include <cstddef>
#include <string>

#include "modules/chat/workflows/WorkflowMessage.h"
#include "modules/chat/workflows/engine/WorkflowExecutor.h"

namespace modules::chat {

// A fanIn step, a merge barrier: keeps every message that reaches it in the run's "merges" scope and,
// from the `Expected`th on, sends the last one on with the variables of all of them (a later message's
// value wins) and all of them as its branches. The list is never cleared, so a further message sends a
// merge of everything so far.
class FanInExecutor : public TypedWorkflowExecutor<WorkflowMessage> {
 public:
  FanInExecutor(std::string id, int expected);
  int Expected() const { return expected_; }
  // Whether the handling of the `arrived`th message sends a merge on; the ones before only gather.
  bool Merges(std::size_t arrived) const { return arrived >= static_cast<std::size_t>(expected_); }
  base::Task<> HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                           base::CancellationToken cancellation) override;

 private:
  int expected_;
};

}  // namespace modules::chat
