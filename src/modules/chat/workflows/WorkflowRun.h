#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "modules/chat/contracts/ChatDelta.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ChatRequest.h"
#include "modules/chat/contracts/IWorkflowRunSink.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/workflows/WorkflowBuildContext.h"
#include "modules/chat/workflows/WorkflowFormula.h"
#include "modules/chat/workflows/WorkflowMessage.h"

namespace modules::chat {

class WorkflowRegistry;
struct WorkflowEvent;

// Runs one workflow document in process and presents the run as a chat reply: steps as tool events,
// approval steps as approvals the reader decides, output steps as text, and "stop" at the end. An
// optional sink is told of the same progress. Refusals and failures come back as sentences, not
// errors; only cancellation ends the reply with an exception.
class WorkflowRun {
 public:
  static constexpr int DefaultMaxSteps = 200;

  WorkflowRun(WorkflowDocument document, WorkflowBuildContext context,
              std::shared_ptr<IWorkflowRunSink> sink = nullptr,
              std::shared_ptr<const WorkflowRegistry> registry = nullptr);

  const std::string& WorkflowId() const { return workflowId_; }
  void SetWorkflowId(std::string id) { workflowId_ = std::move(id); }
  // Become the first message's variables.
  const WorkflowValues& Inputs() const { return inputs_; }
  void SetInputs(WorkflowValues inputs) { inputs_ = std::move(inputs); }
  ChatInteractionMode Mode() const { return mode_; }
  void SetMode(ChatInteractionMode mode) { mode_ = mode; }
  // Completed super steps after which a run is stopped.
  int MaxSteps() const { return maxSteps_; }
  void SetMaxSteps(int steps) { maxSteps_ = steps; }

  // The reply. Nothing happens until it is pulled; the run takes the settings as they are then, so
  // the WorkflowRun may go once the sequence is made. Its own token and the consumer's both stop it.
  base::AsyncGenerator<ChatDelta> StreamAsync(ChatRequest request, base::CancellationToken cancellation);

  static std::optional<std::string> PlanRefusal(const WorkflowDocument& document, ChatInteractionMode mode);
  static std::optional<std::string> CapabilityRefusal(const WorkflowDocument& document);
  // The text of the last user message; empty without one.
  static std::string LastUserText(const ChatRequest& request);
  // "<step title>: <question>": readers split at the first ": ".
  static std::string Question(const WorkflowApprovalRequest& request, const WorkflowDocument& document);
  // The text an output event shows.
  static std::string TextOf(const WorkflowEvent& event);

 private:
  WorkflowDocument document_;
  WorkflowBuildContext context_;
  std::shared_ptr<IWorkflowRunSink> sink_;
  std::shared_ptr<const WorkflowRegistry> registry_;
  std::string workflowId_;
  WorkflowValues inputs_;
  ChatInteractionMode mode_ = ChatInteractionMode::Manual;
  int maxSteps_ = DefaultMaxSteps;
};

}  // namespace modules::chat
