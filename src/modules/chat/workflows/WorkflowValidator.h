#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "modules/chat/contracts/WorkflowProblem.h"

namespace modules::chat {

struct WorkflowDocument;
struct WorkflowNode;
class IWorkflowReferenceResolver;
class WorkflowDocumentIndex;

// Lists everything that would stop a workflow from running, or make it run badly, in the order found.
// Errors block a run; warnings only inform.
class WorkflowValidator {
 public:
  // Never throws for a document the reader accepts. Without a resolver the checks of stored agents,
  // tools and workflows pass.
  static std::vector<WorkflowProblem> Validate(const WorkflowDocument& document,
                                               const IWorkflowReferenceResolver* resolver = nullptr);
  // The same over a document already indexed, for a caller that needs the index after; a run's build
  // passes its Stop, which ends the checks of a large document where they are.
  static std::vector<WorkflowProblem> Validate(const WorkflowDocumentIndex& index,
                                               const IWorkflowReferenceResolver* resolver = nullptr,
                                               const base::CancellationToken& cancellation = {});
  static int ErrorCount(std::span<const WorkflowProblem> problems);

  // The name a person knows a step by: its title, else its kind's default title, else its id.
  static std::string Label(const WorkflowNode& node);
  // Letters, decimal digits and "_" (in the Unicode sense), starting with a letter or "_".
  static bool IsIdentifier(std::string_view id);
  // Every step reachable from `id` along connections, breadth first, without `id` itself.
  static std::vector<std::string> Downstream(const WorkflowDocument& document, std::string_view id);

 private:
  friend class WorkflowValidatorTestApi;
  // Validate, also telling how many steps and connections its checks and walks looked at: the work a
  // test counts, where a stopwatch would measure the machine.
  static std::vector<WorkflowProblem> Validate(const WorkflowDocumentIndex& index,
                                               const IWorkflowReferenceResolver* resolver,
                                               const base::CancellationToken& cancellation,
                                               std::uint64_t& looked);
};

}  // namespace modules::chat
