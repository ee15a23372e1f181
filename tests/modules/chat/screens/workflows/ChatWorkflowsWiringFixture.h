#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/chat/screens/ChatAppShell.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
// After the shell: the fixture sizes it.
#include "../ChatWiringFixture.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"

namespace modules::chat {

// Every agent step answers "clean" at once, or, when told to hang, waits until the run is cancelled.
class ScriptedWorkflowAgents final : public IWorkflowAgentFactory {
 public:
  bool Hang = false;
  // A sentence to fail every agent step with.
  std::string Failure;

  // What every step answers.
  std::string Answer = "clean";

  base::Task<Streamer> CreateAsync(std::string, base::CancellationToken) override {
    Streamer streamer = [this, hang = Hang, failure = Failure, answer = Answer](
                            ChatRequest request, base::CancellationToken token) {
      if (request.Messages && !request.Messages->empty()) {
        std::lock_guard lock(lock_);
        prompts_.push_back(request.Messages->front().Text);
      }
      return Reply(hang, failure, answer, token);
    };
    return base::FromResult(std::move(streamer));
  }

  // What each step was given, in the order the steps ran.
  std::vector<std::string> Prompts() {
    std::lock_guard lock(lock_);
    return prompts_;
  }

 private:
  static base::AsyncGenerator<ChatDelta> Reply(bool hang, std::string failure, std::string answer,
                                               base::CancellationToken token) {
    if (!failure.empty()) throw std::runtime_error(failure);
    if (hang) {
      base::Task<> waiting = base::Delay(std::chrono::seconds(30), token);
      co_await std::move(waiting);
    }
    ChatDelta text{.TextDelta = answer};
    co_yield text;
  }

  std::mutex lock_;
  std::vector<std::string> prompts_;
};

// The steps the canvas still draws as running or waiting.
inline std::vector<std::string> BusySteps(ChatWorkflowsPage& page) {
  std::vector<std::string> ids;
  for (const auto& node : page.Canvas()->Graph().Nodes)
    if (node->RunState == WorkflowRunState::Running || node->RunState == WorkflowRunState::Waiting)
      ids.push_back(node->Id);
  return ids;
}

// Frames until the run pane has ended the run and nothing is left to do.
inline bool FramesUntilTheRunEnded(ChatCompositionState& s) {
  auto& page = *s.WorkflowsPage;
  const bool ended = wiring_test::ModuleFramesUntil(s, [&] {
    page.Layout();
    return !page.Footer()->Busy() && s.Work->PendingCount() == 0;
  });
  page.Layout();
  return ended;
}

// Opens a stored workflow as a click in the library does and frames until the open has ended.
inline void OpenOnFrames(const std::shared_ptr<ChatCompositionState>& s, const std::string& id) {
  base::Task<> opening = ChatWorkflowsWiring::OpenWorkflowAsync(s, id);
  s->Work->Track(opening);
  wiring_test::ModuleFramesUntil(*s, [&] { return opening.IsCompleted(); });
}

// The primary pane shows a saved chat with `folder` linked: what the sample's tool step lists.
inline void LinkFolder(ChatCompositionState& s, const std::filesystem::path& folder) {
  ChatSessionData session;
  session.Id = "s1";
  LinkedFolder linked;
  linked.Path = folder.string();
  session.Folders = base::wire::MakeList(std::vector<std::optional<LinkedFolder>>{linked});
  s.Store->SaveSessionAsync(session, {}).GetResult();
  s.Workbench->SetPaneSession(s.PrimaryPane, "s1");
}

class ChatWorkflowsWiringTest : public wiring_test::WiredModuleTest {
 protected:
  void SetUp() override {
    WiredModuleTest::SetUp();
    host_.services.AddSingleton<IWorkflowAgentFactory>(std::shared_ptr<IWorkflowAgentFactory>(agents_));
  }

  // As the dialog's Create runs it: under the frame's context, so what the command awaits comes back to
  // the frame.
  void Create(ChatCompositionState& s, const std::string& name, bool sample) {
    {
      tirsane::FrameContextScope onFrame(s.Dispatcher);
      s.Work->Track(ChatWorkflowsWiring::CreateWorkflowAsync(state_, name, sample));
    }
    wiring_test::Settle(s);
  }

  // Runs the canvas and frames until the run pane has ended it and nothing is left to do.
  bool RunToTheEnd(ChatCompositionState& s) {
    s.WorkflowsPage->RunRequested.Invoke();
    return FramesUntilTheRunEnded(s);
  }

  std::shared_ptr<ScriptedWorkflowAgents> agents_ = std::make_shared<ScriptedWorkflowAgents>();
};

// A graph put together step by step, the first step added its start.
struct GraphBuilder {
  WorkflowGraph Graph;
  void Step(const char* id, WorkflowStepKind kind, const char* title, const char* detail, float x, float y,
            int ports = 1) {
    auto node = std::make_shared<WorkflowGraphNode>();
    node->Id = id;
    node->Kind = kind;
    node->Title = title;
    node->Detail = std::string(detail);
    node->X = x;
    node->Y = y;
    node->OutPortCount = ports;
    node->IsStart = Graph.Nodes.empty();
    Graph.Nodes.push_back(std::move(node));
  }
  void Link(const char* id, const char* from, int port, const char* to, const char* condition = "") {
    auto edge = std::make_shared<WorkflowGraphEdge>();
    edge->Id = id;
    edge->From = {from, WorkflowPortSide::Out, port};
    edge->To = {to, WorkflowPortSide::In, 0};
    edge->Condition = condition;
    Graph.Edges.push_back(std::move(edge));
  }
};

}  // namespace modules::chat
