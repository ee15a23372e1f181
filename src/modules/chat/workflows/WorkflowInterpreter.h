#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/CancellationToken.h"
#include "modules/chat/workflows/WorkflowBuildContext.h"
#include "modules/chat/workflows/WorkflowFormula.h"
#include "modules/chat/workflows/engine/Workflow.h"

namespace modules::chat {

struct WorkflowDocument;
struct WorkflowMessage;
class WorkflowRegistry;
class IWorkflowReferenceResolver;

// Turns a workflow document into a runnable graph: one binding per executable step, edges, fan-out and
// fan-in edges, a switch for each condition step, an ask, port and resume triple for each approval
// step, and the output steps as the workflow's outputs. Condition and fan-out steps get no executor:
// they only shape the edges around them. Every refusal is a WorkflowBuildException.
class WorkflowInterpreter {
 public:
  using Bindings = std::map<std::string, std::shared_ptr<WorkflowExecutor>, std::less<>>;

  // Validates first: a document with errors is refused with the first of them and their count.
  // Without a registry the default one is used; without a resolver the stored references pass. A
  // cancellation stops the build between steps with OperationCanceledException: a large document
  // takes a while to put together, and a person who stops the run should not wait for it.
  static std::shared_ptr<const Workflow> Build(const WorkflowDocument& document,
                                               const WorkflowBuildContext& context,
                                               std::shared_ptr<const WorkflowRegistry> registry = nullptr,
                                               const IWorkflowReferenceResolver* resolver = nullptr,
                                               base::CancellationToken cancellation = {});

  // The executors of every executable step under its id; for an approval step also under "<id>.ask",
  // "<id>#port" and "<id>.resume".
  static Bindings Bind(const WorkflowDocument& document, const WorkflowBuildContext& context,
                       const WorkflowRegistry& registry, const base::CancellationToken& cancellation = {});

  // Whether a connection's condition lets `message` (null: no message) through: "approve" and "deny"
  // (any letter case, white space around) test the approval answer; anything else is an expression
  // over the message's variables, true when blank, false when it cannot be evaluated.
  static bool Holds(std::string_view condition, const WorkflowMessage* message,
                    const std::set<std::string, std::less<>>& inputNames);
  static WorkflowCondition Predicate(std::string condition, const WorkflowDocument& document);
  // What a condition step says when no case held: its way to `to`, and the answer (shortened) it
  // looked at.
  static std::string DefaultWayNote(const std::string& step, const std::string& to, const std::string& text);
};

}  // namespace modules::chat
