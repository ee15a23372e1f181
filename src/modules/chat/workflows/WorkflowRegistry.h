#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/chat/workflows/WorkflowBuildContext.h"
#include "modules/chat/workflows/engine/WorkflowExecutor.h"

namespace modules::chat {

struct WorkflowDocument;
struct WorkflowNode;

// Makes the executors of one step, in binding order.
using WorkflowNodeFactory = std::function<std::vector<std::shared_ptr<WorkflowExecutor>>(
    const WorkflowNode& node, const WorkflowBuildContext& context, const WorkflowDocument& document)>;

// Which executors each step kind becomes. Kinds compare exactly.
class WorkflowRegistry {
 public:
  // Sets or replaces the factory of a kind.
  void Register(std::string kind, WorkflowNodeFactory factory);
  // WorkflowBuildException for a kind without a factory.
  std::vector<std::shared_ptr<WorkflowExecutor>> Create(const WorkflowNode& node,
                                                        const WorkflowBuildContext& context,
                                                        const WorkflowDocument& document) const;

  // A new registry of every executable kind: agent, tool, setVariable, subWorkflow, output, fanIn and
  // approval (its ask executor, its request port under the bare step id, its resume executor).
  static std::shared_ptr<WorkflowRegistry> CreateDefault();
  // The one every build without a registry of its own uses; made on first use and never changed.
  static std::shared_ptr<const WorkflowRegistry> Default();

 private:
  std::map<std::string, WorkflowNodeFactory, std::less<>> factories_;
};

}  // namespace modules::chat
