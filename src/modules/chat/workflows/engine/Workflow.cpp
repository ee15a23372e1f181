/*
 * Puts a graph of executors together through chained builder calls and answers lookups over it by
 * id. Each edge call registers the executors it names in one map, then appends a route under the
 * source's id; a fan-in also adds one barrier, which its routes refer to by position. Registration
 * hands back the map's own key, and the builder compares the addresses of those keys to spot
 * repeated edges and sources. Build can first check that the start reaches every executor, then
 * returns the graph as a copy or hands over the builder's own.
 */
#include "modules/chat/workflows/engine/Workflow.h"

#include <cstddef>
#include <unordered_set>
#include <utility>

#include "base/Exceptions.h"

namespace modules::chat {
namespace {

// How many sources or steps a long loop of the build takes between two looks at its token.
constexpr std::size_t CancellationStride = 4096;

}  // namespace

std::shared_ptr<WorkflowExecutor> Workflow::Executor(std::string_view id) const {
  auto found = executors_.find(id);
  return found == executors_.end() ? nullptr : found->second;
}

const std::vector<WorkflowRoute>& Workflow::RoutesFrom(std::string_view id) const {
  // The result is a reference, so an id without routes, or an unknown one, needs an empty list
  // that outlives the call.
  static const std::vector<WorkflowRoute> none;
  auto found = routes_.find(id);
  return found == routes_.end() ? none : found->second;
}

std::vector<std::string> Workflow::ExecutorIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, executor] : executors_) ids.push_back(id);
  return ids;
}

std::size_t Workflow::ConnectionCount() const {
  std::size_t count = 0;
  for (const auto& [id, routes] : routes_)
    for (const WorkflowRoute& route : routes) count += route.Targets.size();
  return count;
}

WorkflowBuilder::WorkflowBuilder(std::shared_ptr<WorkflowExecutor> start) {
  workflow_->startId_ = Register(start);
}

// The reference returned stays valid while more executors are added, since a std::map does not
// move its nodes.
const std::string& WorkflowBuilder::Register(const std::shared_ptr<WorkflowExecutor>& executor) {
  if (!executor) throw base::ArgumentNullException("executor");
  // An existing entry is left as it is, so naming the same executor in many edges is fine; only a
  // different object under the same id is refused.
  auto [at, added] = workflow_->executors_.try_emplace(executor->Id(), executor);
  if (!added && at->second != executor)
    throw base::InvalidOperationException("Two different executors are bound to the id '" + executor->Id() +
                                          "'.");
  return at->first;
}

WorkflowBuilder& WorkflowBuilder::WithCancellation(base::CancellationToken cancellation) {
  cancellation_ = std::move(cancellation);
  return *this;
}

WorkflowBuilder& WorkflowBuilder::WithName(std::string name) {
  workflow_->name_ = std::move(name);
  return *this;
}

WorkflowBuilder& WorkflowBuilder::WithDescription(std::string description) {
  workflow_->description_ = std::move(description);
  return *this;
}

WorkflowBuilder& WorkflowBuilder::AddEdge(const std::shared_ptr<WorkflowExecutor>& source,
                                          const std::shared_ptr<WorkflowExecutor>& target,
                                          WorkflowCondition condition, std::optional<std::string> label) {
  const std::string& from = Register(source);
  const std::string& to = Register(target);
  // Only edges without a condition are recorded. After a plain A to B, a conditional A to B is
  // still accepted, while a second plain one throws before its route is added.
  if (!condition && !plainEdges_.emplace(&from, &to).second)
    throw base::InvalidOperationException("An edge from '" + from + "' to '" + to + "' already exists.");
  WorkflowRoute route;
  route.Targets = {to};
  if (condition) route.Conditions.push_back(std::move(condition));
  route.Label = std::move(label);
  workflow_->routes_[from].push_back(std::move(route));
  return *this;
}

WorkflowBuilder& WorkflowBuilder::AddFanOutEdge(const std::shared_ptr<WorkflowExecutor>& source,
                                                const std::vector<std::shared_ptr<WorkflowExecutor>>& targets,
                                                WorkflowSelector selector) {
  const std::string& from = Register(source);
  WorkflowRoute route;
  route.Type = WorkflowRoute::Kind::FanOut;
  // Repeated targets are kept, so the positions a selector returns match the list passed in.
  for (const auto& target : targets) route.Targets.push_back(Register(target));
  route.Selector = std::move(selector);
  workflow_->routes_[from].push_back(std::move(route));
  return *this;
}

WorkflowBuilder& WorkflowBuilder::AddFanInEdge(const std::vector<std::shared_ptr<WorkflowExecutor>>& sources,
                                               const std::shared_ptr<WorkflowExecutor>& target) {
  if (sources.empty()) throw base::ArgumentException("A fan-in edge needs at least one source.", "sources");
  WorkflowBarrier barrier;
  barrier.Target = Register(target);
  // The position the barrier will take once it is appended after the loop; the routes need it
  // before then.
  const std::size_t index = workflow_->barriers_.size();
  // A source counts once: the barrier waits for one message from each. Sources are told apart by
  // their keys in the executor map, one string per id, so a merge of many branches stays linear.
  std::unordered_set<const std::string*> seen;
  seen.reserve(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (i % CancellationStride == 0) cancellation_.ThrowIfCancellationRequested();
    const std::string& from = Register(sources[i]);
    // Skipping a repeat before a slot is taken keeps the slots dense: sources A, B, A give A slot
    // 0 and B slot 1, with one route each.
    if (!seen.insert(&from).second) continue;
    WorkflowRoute route;
    route.Type = WorkflowRoute::Kind::FanIn;
    route.Targets = {barrier.Target};
    route.Barrier = index;
    route.Slot = barrier.Sources.size();
    barrier.Sources.push_back(from);
    workflow_->routes_[from].push_back(std::move(route));
  }
  workflow_->barriers_.push_back(std::move(barrier));
  return *this;
}

WorkflowBuilder& WorkflowBuilder::AddSwitch(
    const std::shared_ptr<WorkflowExecutor>& source,
    const std::vector<std::pair<WorkflowCondition, std::shared_ptr<WorkflowExecutor>>>& cases,
    const std::shared_ptr<WorkflowExecutor>& fallback) {
  // Wraps each target in a list of one. A null fallback therefore passes the empty check of the
  // other overload and is refused by Register instead.
  std::vector<std::pair<WorkflowCondition, std::vector<std::shared_ptr<WorkflowExecutor>>>> grouped;
  for (const auto& [condition, target] : cases) grouped.emplace_back(condition, std::vector{target});
  return AddSwitch(source, grouped, {fallback});
}

WorkflowBuilder& WorkflowBuilder::AddSwitch(
    const std::shared_ptr<WorkflowExecutor>& source,
    const std::vector<std::pair<WorkflowCondition, std::vector<std::shared_ptr<WorkflowExecutor>>>>& cases,
    const std::vector<std::shared_ptr<WorkflowExecutor>>& fallback) {
  const std::string& from = Register(source);
  if (fallback.empty()) throw base::ArgumentException("A switch needs a default target.", "fallback");
  WorkflowRoute route;
  route.Type = WorkflowRoute::Kind::Switch;
  for (const auto& [condition, targets] : cases) {
    if (!condition) throw base::ArgumentNullException("condition");
    if (targets.empty()) throw base::ArgumentException("A switch case needs a target.", "cases");
    for (const auto& target : targets) {
      route.Targets.push_back(Register(target));
      // The condition is pushed after its targets, so the current size is this case's index. With
      // A and B in the first case, C in the second and D as fallback, Targets is A, B, C, D and
      // Cases is 0, 0, 1, 2.
      route.Cases.push_back(route.Conditions.size());
    }
    route.Conditions.push_back(condition);
  }
  for (const auto& target : fallback) {
    route.Targets.push_back(Register(target));
    route.Cases.push_back(route.Conditions.size());
  }
  workflow_->routes_[from].push_back(std::move(route));
  return *this;
}

WorkflowBuilder& WorkflowBuilder::WithOutputFrom(
    const std::vector<std::shared_ptr<WorkflowExecutor>>& executors) {
  // Register also adds an executor not seen before, which then counts as an orphan unless an edge
  // leads to it.
  for (const auto& executor : executors) workflow_->outputs_.insert(Register(executor));
  return *this;
}

// Follows every route whatever its conditions, and one reached source is enough to reach a
// fan-in's target. An id is marked when it is queued, so cycles end.
void WorkflowBuilder::CheckOrphans() const {
  // Views of the ids the workflow holds: a large graph is walked without copying one.
  std::unordered_set<std::string_view> reached{workflow_->startId_};
  std::vector<std::string_view> next{workflow_->startId_};
  for (std::size_t walked = 0; !next.empty(); ++walked) {
    if (walked % CancellationStride == 0) cancellation_.ThrowIfCancellationRequested();
    const std::string_view id = next.back();
    next.pop_back();
    for (const WorkflowRoute& route : workflow_->RoutesFrom(id))
      for (const std::string& target : route.Targets)
        if (reached.insert(target).second) next.push_back(target);
  }
  std::string orphans;
  for (const auto& [id, executor] : workflow_->executors_)
    if (!reached.contains(id)) orphans += (orphans.empty() ? "'" : ", '") + id + "'";
  if (!orphans.empty())
    throw base::InvalidOperationException(
        "The workflow has executors that nothing reaches from the start: " + orphans + ".");
}

// The copy has its own routes and barriers, so later builder calls do not change it, but it shares
// the executor objects.
std::shared_ptr<const Workflow> WorkflowBuilder::Build(bool validateOrphans) const& {
  if (validateOrphans) CheckOrphans();
  return std::make_shared<const Workflow>(*workflow_);
}

// Leaves workflow_ null, so no other builder call may follow. If the orphan check throws, nothing
// has been moved yet.
std::shared_ptr<const Workflow> WorkflowBuilder::Build(bool validateOrphans) && {
  if (validateOrphans) CheckOrphans();
  return std::move(workflow_);
}

}  // namespace modules::chat
