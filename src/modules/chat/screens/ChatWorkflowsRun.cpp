/*
 * Runs the workflow shown on the canvas once and shows its progress on the page. The canvas
 * document and the typed inputs are taken first, then a sink is wired to the canvas, the run pane,
 * the events pane and a recorder. The run's stream is read to its end, passing text and approval
 * questions to the run pane. How it ended is posted to the dispatcher, where it counts only if
 * this run is still the current one.
 */
#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <map>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/contracts/AgentRunRecorder.h"
#include "modules/chat/contracts/ChatRequest.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowSurfaceSink.h"
#include "modules/chat/services/WorkflowRunRecorder.h"
#include "modules/chat/workflows/WorkflowBuildContext.h"
#include "modules/chat/workflows/WorkflowRun.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat::workflows_wiring {
namespace {

std::string FirstText(const std::map<std::string, std::string>& values) {
  // The map is ordered by input name, so the first is by name and not by place in the form: with
  // "a" empty and "b" holding "x", the answer is "x".
  for (const auto& [name, value] : values)
    if (!value.empty()) return value;
  return std::string();
}

// What the start step is given: the first input filled in, or, with none, the workflow's name, so that a
// workflow without inputs still asks its first agent something rather than nothing.
std::string FirstMessage(const std::map<std::string, std::string>& values, const std::string& workflowName) {
  std::string text = FirstText(values);
  return base::IsBlank(text) ? workflowName : text;
}

}  // namespace

// The source must already be the state's WorkflowRunCancellation when this starts: the closing
// post compares the two and does nothing when they differ.
base::Task<> RunOnCanvasAsync(WorkflowsState state, std::shared_ptr<base::CancellationTokenSource> source) {
  ChatCompositionState& s = *state;
  auto& page = *s.WorkflowsPage;
  // Taken before the first wait, so edits made on the canvas during the run do not change what
  // runs.
  WorkflowDocument document = CanvasDocument(s);
  const std::map<std::string, std::string> values = page.RunPane()->Values();
  page.RunPane()->BeginRun(page.Name());

  auto recorder = std::make_shared<WorkflowRunRecorder>(std::make_shared<AgentRunRecorder>(s.Store));
  // Held weakly, so the sink does not keep the pane alive; an event that comes after the pane is
  // gone is dropped.
  std::weak_ptr<WorkflowRunPane> runPane = page.RunPane();
  auto sink = std::make_shared<WorkflowSurfaceSink>(
      page.Canvas(),
      [runPane](WorkflowTraceEvent event) {
        if (auto pane = runPane.lock()) pane->PostEvent(std::move(event));
      },
      page.EventsPane(), recorder);
  sink->SetStop(source->Token());
  recorder->SetStop(source->Token());
  // The state keeps only a weak hold, through which the page's approval handler adds its row to
  // this run.
  s.WorkflowRunSink = sink;
  WorkflowBuildContext context;
  context.Agents = ChatStreamers::WorkflowAgentsForRun(state);
  context.Tools = ChatStreamers::AssembleTools(state, nullptr);
  context.Model = s.PrimaryPane->Model();
  WorkflowRun run(std::move(document), std::move(context), sink);
  run.SetWorkflowId(s.OpenWorkflowId.value_or(""));
  run.SetMode(s.PrimaryPane->Mode());
  // The run gets the inputs in full, by name; the request below carries just one of them as its
  // message.
  run.SetInputs(WorkflowValues(values.begin(), values.end()));
  ChatRequest request;
  request.Model = s.PrimaryPane->Model();
  request.Messages = std::make_shared<const std::vector<ChatMessage>>(
      std::vector<ChatMessage>{ChatMessage{ChatRole::User, FirstMessage(values, page.Name()), nullptr}});

  bool stopped = false;
  try {
    auto stream = run.StreamAsync(std::move(request), source->Token());
    while (co_await stream.MoveNextAsync()) {
      const ChatDelta& delta = stream.Current();
      if (delta.TextDelta && !delta.TextDelta->empty())
        page.RunPane()->PostEvent({WorkflowTraceKind::Note, std::string(), *delta.TextDelta});
      if (delta.Approval) {
        const std::string& question = delta.Approval->Question();
        // Only the first ": " splits. "Delete file: are you sure?" has it at 11, so the title is
        // "Delete file" and the text from 13 on is the question. Without one, or with one at the
        // very start, the whole text stands under "Approval".
        const auto at = question.find(": ");
        const bool titled = at != std::string::npos && at > 0;
        page.RunPane()->PostApproval(titled ? question.substr(0, at) : "Approval", delta.Approval,
                                     titled ? question.substr(at + 2) : question);
      }
    }
  } catch (const base::OperationCanceledException&) {
    stopped = true;
  }
  // With no outcome from the sink, a run counts as ok unless it was stopped. An outcome decides ok
  // by itself, and stopped is still passed on beside it.
  bool ok = !stopped;
  std::optional<std::string> summary;
  if (const auto& outcome = sink->Outcome()) {
    ok = outcome->Ok;
    summary = outcome->Summary;
  }
  s.Dispatcher->Post([state, source, ok, stopped, summary] {
    // A run the user replaced by starting another leaves the page to that one.
    if (state->WorkflowRunCancellation != source) return;
    // Whatever the end, no step goes on looking as if it ran or waited.
    state->WorkflowsPage->Canvas()->PostRunEnded();
    state->WorkflowsPage->RunPane()->EndRun(ok, stopped, summary);
  });
}

}  // namespace modules::chat::workflows_wiring
