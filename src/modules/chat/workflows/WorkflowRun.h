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

// What one run of a workflow runs with.
struct WorkflowRunPlan {
  static constexpr int DefaultMaxSteps = 200;
  static constexpr int DefaultMaxWork = 10'000;

  // Shared by every run of it: a run's plan is taken when its reply is made, and a document of many steps
  // copied then would hold up a Stop that came meanwhile, which nothing can cut short.
  std::shared_ptr<const WorkflowDocument> Document;
  // Its Narrate is replaced for the run.
  WorkflowBuildContext Context;
  std::shared_ptr<IWorkflowRunSink> Sink;
  // None: the default registry.
  std::shared_ptr<const WorkflowRegistry> Registry;
  // Handed to the sink; may be empty.
  std::string WorkflowId;
  // Become the first message's variables.
  WorkflowValues Inputs;
  ChatInteractionMode Mode = ChatInteractionMode::Manual;
  // Completed super steps after which a run is stopped.
  int MaxSteps = DefaultMaxSteps;
  // Steps run (an executor handling one message) after which a run is stopped however few super steps
  // they took: a loop through a fan-out doubles its messages every round and would otherwise take
  // all the memory long before it reached MaxSteps. A graph with more connections than half of it
  // may run twice as many steps as it has connections, so that a wide fan is not taken for a loop.
  int MaxWork = DefaultMaxWork;
};

// Runs one workflow document in process and presents the run as a chat reply: steps as tool events,
// approval steps as approvals the reader decides, output steps as text, and "stop" at the end. An
// optional sink is told of the same progress. Refusals and failures come back as sentences, not
// errors; only cancellation ends the reply with an exception.
class WorkflowRun {
 public:
  static constexpr int DefaultMaxSteps = WorkflowRunPlan::DefaultMaxSteps;
  static constexpr int DefaultMaxWork = WorkflowRunPlan::DefaultMaxWork;

  WorkflowRun(WorkflowDocument document, WorkflowBuildContext context,
              std::shared_ptr<IWorkflowRunSink> sink = nullptr,
              std::shared_ptr<const WorkflowRegistry> registry = nullptr);

  const std::string& WorkflowId() const { return plan_.WorkflowId; }
  void SetWorkflowId(std::string id) { plan_.WorkflowId = std::move(id); }
  const WorkflowValues& Inputs() const { return plan_.Inputs; }
  void SetInputs(WorkflowValues inputs) { plan_.Inputs = std::move(inputs); }
  ChatInteractionMode Mode() const { return plan_.Mode; }
  void SetMode(ChatInteractionMode mode) { plan_.Mode = mode; }
  int MaxSteps() const { return plan_.MaxSteps; }
  void SetMaxSteps(int steps) { plan_.MaxSteps = steps; }
  int MaxWork() const { return plan_.MaxWork; }
  void SetMaxWork(int steps) { plan_.MaxWork = steps; }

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
  WorkflowRunPlan plan_;
};

}  // namespace modules::chat
