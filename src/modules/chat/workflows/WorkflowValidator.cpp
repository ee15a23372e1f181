#include "modules/chat/workflows/WorkflowValidator.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/contracts/IWorkflowReferenceResolver.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowExpression.h"
#include "modules/chat/workflows/WorkflowScope.h"

namespace modules::chat {
namespace {

using Kind = WorkflowNodeKind;

bool IsBlankText(const std::optional<std::string>& text) {
  return !text || base::IsBlank(*text);
}

// A setting counts only when it is a non-blank JSON string.
bool HasSetting(const WorkflowNode& node, std::string_view name) {
  const auto text = node.Properties.Text(name);
  return text && !base::IsBlank(*text);
}

std::vector<std::string_view> WalkFrom(const WorkflowDocumentIndex& index, std::string_view start) {
  std::vector<std::string_view> reached;
  std::unordered_set<std::string_view> seen{start};
  std::deque<std::string_view> queue{start};
  while (!queue.empty()) {
    const std::string_view id = queue.front();
    queue.pop_front();
    for (const WorkflowEdge* edge : index.From(id))
      if (seen.insert(edge->To).second) {
        reached.push_back(edge->To);
        queue.push_back(edge->To);
      }
  }
  return reached;
}

class ValidationRun {
 public:
  ValidationRun(const WorkflowDocumentIndex& index, const IWorkflowReferenceResolver* resolver,
                const base::CancellationToken& cancellation)
      : document_(index.Document()), resolver_(resolver), index_(index), cancellation_(cancellation) {}

  std::vector<WorkflowProblem> Run() {
    if (document_.Nodes.empty()) {
      Error("WF001", "This workflow has no steps yet — right-click the canvas to add the first one.");
      return std::move(problems_);
    }
    CheckIds();
    CheckKinds();
    CheckEdgeEndpoints();
    if (std::any_of(problems_.begin(), problems_.end(),
                    [](const WorkflowProblem& p) { return p.Code == "WF003" || p.Code == "WF006"; }))
      return std::move(problems_);
    CheckStartAndReachability();
    CheckOutputs();
    CheckConditions();
    CheckApprovals();
    CheckFanIn();
    CheckRoutingChains();
    CheckNodeSettings();
    CheckExpressions();
    CheckCycles();
    return std::move(problems_);
  }

 private:
  void Add(const char* code, WorkflowSeverity severity, std::string message,
           std::optional<std::string> nodeId, std::optional<std::string> edgeId) {
    problems_.push_back({code, severity, std::move(message), std::move(nodeId), std::move(edgeId)});
  }
  void Error(const char* code, std::string message, std::optional<std::string> nodeId = std::nullopt,
             std::optional<std::string> edgeId = std::nullopt) {
    Add(code, WorkflowSeverity::Error, std::move(message), std::move(nodeId), std::move(edgeId));
  }
  // Every loop looks at the Stop once a thousand steps: a check of 100,000 branches then ends within
  // a millisecond of it.
  void Look() {
    if ((++looked_ & 1023) == 0) cancellation_.ThrowIfCancellationRequested();
  }

  void StepError(const char* code, const WorkflowNode& node, std::string_view rest) {
    Error(code, "'" + WorkflowValidator::Label(node) + "'" + std::string(rest), node.Id);
  }

  void CheckIds() {
    std::unordered_map<std::string_view, int> nodeUses;
    for (const WorkflowNode& node : document_.Nodes) ++nodeUses[node.Id];
    std::unordered_set<std::string_view> reported;
    for (const WorkflowNode& node : document_.Nodes)
      if (nodeUses[node.Id] > 1 && reported.insert(node.Id).second)
        Error("WF003", "More than one step is called '" + node.Id + "'. Step ids must be unique.", node.Id);
    for (const WorkflowNode& node : document_.Nodes)
      if (!WorkflowValidator::IsIdentifier(node.Id))
        Error("WF004",
              "'" + node.Id +
                  "' is not a valid step id — use letters, digits and underscores, starting with a letter. "
                  "The id "
                  "becomes the executor name in the run trace.",
              node.Id);
    std::unordered_map<std::string_view, int> edgeUses;
    for (const WorkflowEdge& edge : document_.Edges) ++edgeUses[edge.Id];
    reported.clear();
    for (const WorkflowEdge& edge : document_.Edges)
      if (edgeUses[edge.Id] > 1 && reported.insert(edge.Id).second)
        Error("WF007", "More than one connection is called '" + edge.Id + "'.", std::nullopt, edge.Id);
  }

  void CheckKinds() {
    for (const WorkflowNode& node : document_.Nodes)
      if (!Kind::Find(node.Kind))
        Error("WF005",
              "'" + node.Kind +
                  "' is not a step type this version knows. It may come from a newer build of Tirsane.",
              node.Id);
  }

  void CheckEdgeEndpoints() {
    for (const WorkflowEdge& edge : document_.Edges) {
      Look();
      if (!index_.Node(edge.From))
        Error("WF006", "A connection starts at '" + edge.From + "', which is not a step in this workflow.",
              std::nullopt, edge.Id);
      if (!index_.Node(edge.To))
        Error("WF006", "A connection ends at '" + edge.To + "', which is not a step in this workflow.",
              std::nullopt, edge.Id);
    }
  }

  void CheckStartAndReachability() {
    if (base::IsBlank(document_.Start)) {
      Error("WF002", "No step is marked as the start.");
      return;
    }
    const WorkflowNode* start = index_.Node(document_.Start);
    if (!start) {
      Error("WF002", "The start step '" + document_.Start + "' is not in this workflow.");
      return;
    }
    if (Kind::IsRouting(start->Kind))
      Error("WF026",
            "'" + (start->Title ? *start->Title : start->Id) +
                "' cannot be the first step — it only directs messages that reach it. Put a step that does "
                "something "
                "first.",
            start->Id);
    const auto walked = WalkFrom(index_, start->Id);
    reachable_.insert(start->Id);
    reachable_.insert(walked.begin(), walked.end());
    for (const WorkflowNode& node : document_.Nodes)
      if (!reachable_.contains(node.Id))
        StepError("WF008", node, " can never run — nothing connects it to the start.");
  }

  void CheckOutputs() {
    bool reachedOutput = false;
    for (const WorkflowNode& node : document_.Nodes)
      if (node.Kind == Kind::Output && reachable_.contains(node.Id)) reachedOutput = true;
    if (!reachedOutput)
      Error("WF009", "This workflow can never produce a result — add an Output step and connect it.");
    for (const WorkflowNode& node : document_.Nodes)
      if (node.Kind == Kind::Output && !index_.From(node.Id).empty())
        StepError("WF010", node, " is an Output step, so nothing can follow it.");
  }

  void CheckConditions() {
    for (const WorkflowNode& node : document_.Nodes) {
      Look();
      if (node.Kind != Kind::Condition) continue;
      const auto& outgoing = index_.From(node.Id);
      const auto defaults = std::count_if(outgoing.begin(), outgoing.end(),
                                          [](const WorkflowEdge* edge) { return IsBlankText(edge->When); });
      if (defaults == 0)
        StepError("WF012", node,
                  " has no default branch. Every condition needs one 'otherwise' connection, so a message "
                  "that matches "
                  "no case cannot get stuck.");
      else if (defaults > 1)
        StepError("WF013", node,
                  " has " + std::to_string(defaults) +
                      " default branches. Only one connection may be the 'otherwise'.");
      if (outgoing.size() == 1 && defaults == 1)
        Add("WF051", WorkflowSeverity::Warning,
            "'" + WorkflowValidator::Label(node) +
                "' only has its default branch, so it always goes the same way.",
            node.Id, std::nullopt);
    }
  }

  void CheckApprovals() {
    for (const WorkflowNode& node : document_.Nodes) {
      Look();
      if (node.Kind != Kind::Approval) continue;
      int approve = 0, deny = 0;
      for (const WorkflowEdge* edge : index_.From(node.Id)) {
        if (!edge->When) continue;
        const std::string label = base::Trim(*edge->When);
        if (base::EqualsOrdinalIgnoreCase(label, "approve")) ++approve;
        if (base::EqualsOrdinalIgnoreCase(label, "deny")) ++deny;
      }
      if (approve == 0 || deny == 0)
        StepError("WF023", node,
                  " needs both an approve and a deny connection. A denied step has to go somewhere.");
      if (approve > 1 || deny > 1) StepError("WF024", node, " has more than one approve or deny connection.");
    }
    for (const WorkflowNode& node : document_.Nodes) {
      Look();
      if (node.Kind != Kind::FanOut || !reachable_.contains(node.Id)) continue;
      int approvals = 0;
      for (std::string_view id : WalkFrom(index_, node.Id)) {
        const WorkflowNode* step = index_.Node(id);
        if (step && step->Kind == Kind::Approval) ++approvals;
      }
      if (approvals >= 2)
        StepError("WF025", node,
                  " can reach " + std::to_string(approvals) +
                      " approval steps at once. This version asks for one approval at a time — move all but "
                      "one out of "
                      "the parallel branches.");
    }
  }

  void CheckFanIn() {
    for (const WorkflowNode& node : document_.Nodes) {
      Look();
      if (node.Kind != Kind::FanIn) continue;
      const auto& incoming = index_.To(node.Id);
      if (incoming.size() < 2)
        StepError(
            "WF014", node,
            " waits for branches to merge but only " + std::to_string(incoming.size()) + " connect to it.");
      for (const WorkflowEdge* edge : incoming)
        if (!IsBlankText(edge->When))
          Error("WF015",
                "A conditional connection feeds '" + WorkflowValidator::Label(node) +
                    "'. A merge step waits for EVERY branch that connects to it, so if this condition is "
                    "false the "
                    "workflow stops there and produces nothing — without reporting an error. Route the "
                    "condition before "
                    "the branch splits, or connect this one unconditionally.",
                node.Id, edge->Id);
    }
  }

  // Routing steps have no executor of their own, only the connections around them: a fan-out's branches
  // start where its connections end, so each must end at a step that runs (not a fan-out or a
  // condition), and a merge waits for the steps that feed it, so none may be a routing step.
  void CheckRoutingChains() {
    for (const WorkflowNode& node : document_.Nodes) {
      Look();
      if (node.Kind == Kind::FanOut) {
        std::unordered_set<std::string_view> named;
        for (const WorkflowEdge* edge : index_.From(node.Id)) {
          const WorkflowNode* target = index_.Node(edge->To);
          if (!target || !Kind::IsRouting(target->Kind) || !named.insert(target->Id).second) continue;
          const std::string from = WorkflowValidator::Label(node), to = WorkflowValidator::Label(*target);
          Error("WF027",
                "'" + from + "' leads straight into '" + to +
                    "'. Each branch of a fan-out has to start with a step that does something: connect '" +
                    from + "' to the steps after '" + to + "', or put a step between them.",
                node.Id, edge->Id);
        }
      } else if (node.Kind == Kind::FanIn) {
        std::unordered_set<std::string_view> named;
        for (const WorkflowEdge* edge : index_.To(node.Id)) {
          const WorkflowNode* source = index_.Node(edge->From);
          if (!source || !Kind::IsRouting(source->Kind) || !named.insert(source->Id).second) continue;
          const std::string from = WorkflowValidator::Label(*source), to = WorkflowValidator::Label(node);
          Error("WF028",
                "'" + to + "' is fed straight from '" + from +
                    "'. A merge waits for the steps of its branches: put a step between them, or connect "
                    "the steps before '" +
                    from + "' to '" + to + "'.",
                node.Id, edge->Id);
        }
      }
    }
  }

  void CheckNodeSettings() {
    for (const WorkflowNode& node : document_.Nodes) {
      Look();
      if (node.Kind == Kind::Agent) {
        if (!HasSetting(node, "agentId"))
          StepError("WF016", node, " has no agent chosen.");
        else if (resolver_ && !resolver_->AgentExists(std::string(*node.Properties.Text("agentId"))))
          StepError("WF017", node, " uses an agent that no longer exists.");
      } else if (node.Kind == Kind::Tool) {
        if (!HasSetting(node, "tool")) {
          StepError("WF018", node, " has no tool chosen.");
        } else {
          const std::string tool(*node.Properties.Text("tool"));
          if (resolver_ && !resolver_->ToolEnabled(tool))
            StepError("WF019", node, " uses '" + tool + "', which your settings do not enable.");
        }
      } else if (node.Kind == Kind::SetVariable) {
        if (!HasSetting(node, "name")) StepError("WF020", node, " has no variable name.");
      } else if (node.Kind == Kind::SubWorkflow) {
        if (!HasSetting(node, "workflowId"))
          StepError("WF021", node, " has no workflow chosen.");
        else if (resolver_ && !resolver_->WorkflowExists(std::string(*node.Properties.Text("workflowId"))))
          StepError("WF021", node, " uses a workflow that no longer exists.");
      }
    }
  }

  void CheckExpressions() {
    const WorkflowRecordType record = WorkflowExpression::RecordFor(WorkflowScope::ForDocument(document_));
    for (const WorkflowEdge& edge : document_.Edges) {
      Look();
      if (IsBlankText(edge.When)) continue;
      const WorkflowNode* source = index_.Node(edge.From);
      if (source && source->Kind == Kind::Approval) continue;
      const WorkflowExpressionResult result = WorkflowExpression::Check(*edge.When, record);
      if (!result.Ok)
        Error("WF011",
              "The condition on this connection is not valid: " + result.Error.value_or(std::string()),
              std::nullopt, edge.Id);
    }
    for (const WorkflowNode& node : document_.Nodes) {
      Look();
      if (node.Kind != Kind::SetVariable) continue;
      const auto value = node.Properties.Text("value");
      if (!WorkflowExpression::IsExpression(value)) continue;
      const WorkflowExpressionResult result = WorkflowExpression::Check(value, record);
      if (!result.Ok)
        StepError("WF011", node, " has an invalid value: " + result.Error.value_or(std::string()));
    }
  }

  // Depth first with an explicit stack, so a long chain of steps cannot exhaust the call stack. Ids are
  // unique and every connection's ends exist here (the checks before stop otherwise).
  void CheckCycles() {
    enum class Mark : std::uint8_t { Unvisited, OnPath, Finished };
    std::unordered_map<std::string_view, Mark> marks;
    std::unordered_set<std::string_view> reportedTargets;
    struct Frame {
      std::string_view Id;
      std::size_t Next;
    };
    std::vector<Frame> path;
    for (const WorkflowNode& root : document_.Nodes) {
      Look();
      if (marks[root.Id] != Mark::Unvisited) continue;
      marks[root.Id] = Mark::OnPath;
      path.push_back({root.Id, 0});
      while (!path.empty()) {
        Look();
        Frame& frame = path.back();
        const auto& outgoing = index_.From(frame.Id);
        if (frame.Next == outgoing.size()) {
          marks[frame.Id] = Mark::Finished;
          path.pop_back();
          continue;
        }
        const WorkflowEdge* edge = outgoing[frame.Next++];
        Mark& target = marks[edge->To];
        if (target == Mark::OnPath) {
          if (reportedTargets.insert(edge->To).second) {
            const WorkflowNode* step = index_.Node(edge->To);
            Add("WF050", WorkflowSeverity::Warning,
                "'" + (step ? WorkflowValidator::Label(*step) : edge->To) +
                    "' is part of a loop. That is allowed, but check something eventually routes out of it — "
                    "a loop "
                    "that never exits runs until the step limit stops it.",
                edge->To, edge->Id);
          }
        } else if (target == Mark::Unvisited) {
          target = Mark::OnPath;
          path.push_back({edge->To, 0});
        }
      }
    }
  }

  const WorkflowDocument& document_;
  const IWorkflowReferenceResolver* resolver_;
  const WorkflowDocumentIndex& index_;
  const base::CancellationToken& cancellation_;
  std::uint64_t looked_ = 0;
  std::unordered_set<std::string_view> reachable_;
  std::vector<WorkflowProblem> problems_;
};

}  // namespace

std::vector<WorkflowProblem> WorkflowValidator::Validate(const WorkflowDocument& document,
                                                         const IWorkflowReferenceResolver* resolver) {
  return Validate(WorkflowDocumentIndex(document), resolver);
}

std::vector<WorkflowProblem> WorkflowValidator::Validate(const WorkflowDocumentIndex& index,
                                                         const IWorkflowReferenceResolver* resolver,
                                                         const base::CancellationToken& cancellation) {
  return ValidationRun(index, resolver, cancellation).Run();
}

int WorkflowValidator::ErrorCount(std::span<const WorkflowProblem> problems) {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const WorkflowProblem& problem) {
    return problem.Severity == WorkflowSeverity::Error;
  }));
}

std::string WorkflowValidator::Label(const WorkflowNode& node) {
  if (!IsBlankText(node.Title)) return *node.Title;
  if (const WorkflowNodeType* type = WorkflowNodeKind::Find(node.Kind)) return type->DefaultTitle;
  return node.Id;
}

bool WorkflowValidator::IsIdentifier(std::string_view id) {
  if (id.empty()) return false;
  std::size_t at = 0;
  bool first = true;
  while (at < id.size()) {
    const char32_t c = base::DecodeUtf8(id, at);
    const bool letter = c == U'_' || base::IsLetter(c);
    if (!(letter || (!first && base::IsDigit(c)))) return false;
    first = false;
  }
  return true;
}

std::vector<std::string> WorkflowValidator::Downstream(const WorkflowDocument& document,
                                                       std::string_view id) {
  const auto walked = WalkFrom(WorkflowDocumentIndex(document), id);
  return {walked.begin(), walked.end()};
}

}  // namespace modules::chat
