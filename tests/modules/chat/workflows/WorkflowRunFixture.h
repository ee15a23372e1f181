#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "modules/chat/contracts/IWorkflowRunSink.h"
#include "modules/chat/contracts/WorkflowNode.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"
#include "modules/chat/workflows/engine/WorkflowExecutor.h"

// Stand-ins for what the host hands a workflow run: agents that answer from a script, a sink that
// writes down every call, and a context that keeps state in a map.
namespace modules::chat::workflow_test {

inline ChatDelta Said(std::string text) {
  ChatDelta delta;
  delta.TextDelta = std::move(text);
  return delta;
}

// A setVariable step with its name and value.
inline WorkflowNode Assign(std::string id, std::string name, std::string value) {
  WorkflowNode node;
  node.Id = std::move(id);
  node.Kind = "setVariable";
  node.Properties.Set("name", base::JsonValue::String(std::move(name)));
  node.Properties.Set("value", base::JsonValue::String(std::move(value)));
  return node;
}

// Each agent answers every request with its scripted deltas (no script: no deltas) and records the
// request's single user text. An agent id listed in `Failing` cannot be made.
class ScriptedAgents : public IWorkflowAgentFactory {
 public:
  std::map<std::string, std::vector<ChatDelta>> Scripts;
  std::string Failing;

  base::Task<Streamer> CreateAsync(std::string agentId, base::CancellationToken) override {
    if (agentId == Failing)
      return base::FromException<Streamer>(
          std::make_exception_ptr(base::InvalidOperationException("no agent")));
    std::vector<ChatDelta> script = Scripts[agentId];
    Streamer streamer = [this, agentId, script](ChatRequest request, base::CancellationToken token) {
      {
        std::lock_guard lock(mutex_);
        prompts_.push_back(agentId + ": " + request.Messages->back().Text);
      }
      return Play(script, std::move(token));
    };
    return base::FromResult(std::move(streamer));
  }

  std::vector<std::string> Prompts() const {
    std::lock_guard lock(mutex_);
    return prompts_;
  }

 private:
  static base::AsyncGenerator<ChatDelta> Play(std::vector<ChatDelta> script,
                                              [[maybe_unused]] base::CancellationToken token) {
    for (ChatDelta& delta : script) co_yield std::move(delta);
  }

  mutable std::mutex mutex_;
  std::vector<std::string> prompts_;
};

// Every call as one line: "start <id> <name>", "step <node> <title>", "done <node> <title>",
// "fail <node> <title>: <message>", "wait <node> <title>", "end ok|failed <failed-at>|- <summary>|-".
class RecordingSink : public IWorkflowRunSink {
 public:
  base::Task<> StartAsync(std::string workflowId, std::string workflowName,
                          base::CancellationToken) override {
    return Note("start " + workflowId + " " + workflowName);
  }
  base::Task<> StartStepAsync(std::string nodeId, std::string title, base::CancellationToken) override {
    return Note("step " + nodeId + " " + title);
  }
  base::Task<> CompleteStepAsync(std::string nodeId, std::string title, base::CancellationToken) override {
    return Note("done " + nodeId + " " + title);
  }
  base::Task<> FailStepAsync(std::string nodeId, std::string title, std::string message,
                             base::CancellationToken) override {
    return Note("fail " + nodeId + " " + title + ": " + message);
  }
  base::Task<> WaitingAsync(std::string nodeId, std::string title, base::CancellationToken) override {
    return Note("wait " + nodeId + " " + title);
  }
  base::Task<> EndAsync(bool ok, std::optional<std::string> failedAt, std::optional<std::string> summary,
                        base::CancellationToken) override {
    return Note(std::string("end ") + (ok ? "ok " : "failed ") + failedAt.value_or("-") + " " +
                summary.value_or("-"));
  }

  std::vector<std::string> Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  base::Task<> Note(std::string line) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(line));
    return base::CompletedTask();
  }

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};

// A workflow context outside a run: state in a map, sent messages in a list.
class MapContext : public IWorkflowContext {
 public:
  std::map<std::pair<std::string, std::string>, std::any> State;
  std::vector<std::any> Sent;

  base::Task<> SendMessageAsync(std::any message, base::CancellationToken) override {
    Sent.push_back(std::move(message));
    return base::CompletedTask();
  }
  base::Task<> QueueStateUpdateAsync(std::string key, std::any value, std::string scope,
                                     base::CancellationToken) override {
    State[{std::move(scope), std::move(key)}] = std::move(value);
    return base::CompletedTask();
  }
  base::Task<std::any> ReadStateAsync(std::string key, std::string scope, base::CancellationToken) override {
    auto found = State.find({std::move(scope), std::move(key)});
    return base::FromResult(found == State.end() ? std::any() : found->second);
  }
};

}  // namespace modules::chat::workflow_test
