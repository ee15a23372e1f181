#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "modules/chat/workflows/engine/WorkflowExecutor.h"

namespace modules::chat {

// Whether a message may travel an edge.
using WorkflowCondition = std::function<bool(const std::any& message)>;
// The positions, among a fan-out edge's targets, that a message goes to.
using WorkflowSelector =
    std::function<std::vector<std::size_t>(const std::any& message, std::size_t targets)>;

// One way out of an executor.
struct WorkflowRoute {
  enum class Kind { Direct, FanOut, Switch, FanIn };
  Kind Type = Kind::Direct;
  // Direct: the target; FanOut: every target in order; Switch: the case targets, then the default's;
  // FanIn: the barrier's target.
  std::vector<std::string> Targets;
  // Direct: none (always) or one; Switch: one per case.
  std::vector<WorkflowCondition> Conditions;
  // Switch: for each target, the case it belongs to (Conditions.size() for the default). A case may
  // have several targets: one that leads into a fan-out reaches all of its branches.
  std::vector<std::size_t> Cases;
  WorkflowSelector Selector;
  std::optional<std::string> Label;
  // FanIn: the barrier among the workflow's barriers, and this source's place among its sources.
  std::size_t Barrier = 0;
  std::size_t Slot = 0;
};

// Gathers one message from every source, then delivers them together to its target.
struct WorkflowBarrier {
  std::vector<std::string> Sources;
  std::string Target;
};

// A built graph of executors, immutable; a run takes it as it is (WorkflowStreamingRun).
class Workflow {
 public:
  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  const std::string& StartId() const { return startId_; }

  // The executor with that id, or null.
  std::shared_ptr<WorkflowExecutor> Executor(std::string_view id) const;
  // The ways out of an executor, in the order they were added.
  const std::vector<WorkflowRoute>& RoutesFrom(std::string_view id) const;
  const std::vector<WorkflowBarrier>& Barriers() const { return barriers_; }
  bool IsOutput(std::string_view id) const { return outputs_.contains(id); }
  std::vector<std::string> ExecutorIds() const;
  // The executors the routes lead to, counted once per route: what a run that takes every way out
  // once delivers.
  std::size_t ConnectionCount() const;

 private:
  friend class WorkflowBuilder;

  std::string name_;
  std::string description_;
  std::string startId_;
  std::map<std::string, std::shared_ptr<WorkflowExecutor>, std::less<>> executors_;
  std::map<std::string, std::vector<WorkflowRoute>, std::less<>> routes_;
  std::vector<WorkflowBarrier> barriers_;
  std::set<std::string, std::less<>> outputs_;
};

// Puts a workflow together from a start executor and its edges. Every executor named in an edge
// becomes part of the workflow; two executors under one id are refused.
class WorkflowBuilder {
 public:
  explicit WorkflowBuilder(std::shared_ptr<WorkflowExecutor> start);

  WorkflowBuilder& WithName(std::string name);
  WorkflowBuilder& WithDescription(std::string description);
  // Looked at while a step of many connections is put together and while the graph is walked, so that a
  // large build ends soon after a Stop: OperationCanceledException.
  WorkflowBuilder& WithCancellation(base::CancellationToken cancellation);
  // Without a condition the edge always carries the message; a second such edge between the same two
  // executors is refused with InvalidOperationException.
  WorkflowBuilder& AddEdge(const std::shared_ptr<WorkflowExecutor>& source,
                           const std::shared_ptr<WorkflowExecutor>& target,
                           WorkflowCondition condition = nullptr,
                           std::optional<std::string> label = std::nullopt);
  // Without a selector every target receives the message.
  WorkflowBuilder& AddFanOutEdge(const std::shared_ptr<WorkflowExecutor>& source,
                                 const std::vector<std::shared_ptr<WorkflowExecutor>>& targets,
                                 WorkflowSelector selector = nullptr);
  // The target receives the gathered messages, in the order they arrived, once every source has sent.
  WorkflowBuilder& AddFanInEdge(const std::vector<std::shared_ptr<WorkflowExecutor>>& sources,
                                const std::shared_ptr<WorkflowExecutor>& target);
  // Each message goes to the target of the first case whose condition holds, else to the default.
  WorkflowBuilder& AddSwitch(
      const std::shared_ptr<WorkflowExecutor>& source,
      const std::vector<std::pair<WorkflowCondition, std::shared_ptr<WorkflowExecutor>>>& cases,
      const std::shared_ptr<WorkflowExecutor>& fallback);
  // The same with several targets per case: every target of the case taken receives the message.
  WorkflowBuilder& AddSwitch(
      const std::shared_ptr<WorkflowExecutor>& source,
      const std::vector<std::pair<WorkflowCondition, std::vector<std::shared_ptr<WorkflowExecutor>>>>& cases,
      const std::vector<std::shared_ptr<WorkflowExecutor>>& fallback);
  // What these executors return is reported as the workflow's output.
  WorkflowBuilder& WithOutputFrom(const std::vector<std::shared_ptr<WorkflowExecutor>>& executors);

  // With `validateOrphans`, an executor that no edge reaches from the start is refused with
  // InvalidOperationException naming it.
  std::shared_ptr<const Workflow> Build(bool validateOrphans = true) const&;
  // The same, handing over what was put together rather than copying it; the builder is spent.
  std::shared_ptr<const Workflow> Build(bool validateOrphans = true) &&;

 private:
  const std::string& Register(const std::shared_ptr<WorkflowExecutor>& executor);
  void CheckOrphans() const;

  std::shared_ptr<Workflow> workflow_ = std::make_shared<Workflow>();
  // By the ids' keys in the executor map, which are one string per id.
  std::set<std::pair<const std::string*, const std::string*>> plainEdges_;
  base::CancellationToken cancellation_;
};

}  // namespace modules::chat
