#include "modules/datafactory/contracts/GraphEditor.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"

namespace modules::datafactory {

GraphEditor::GraphEditor(PipelineGraph initial) : graph_(std::move(initial)) {}

void GraphEditor::Commit(PipelineGraph graph) {
  undo_.push_back(std::exchange(graph_, std::move(graph)));
  redo_.clear();
  changed_.Invoke();
}

void GraphEditor::Commit(std::vector<ActivityNode> nodes, std::vector<ActivityEdge> edges) {
  PipelineGraph next = graph_;
  next.Nodes = base::wire::MakeList(std::move(nodes));
  next.Edges = base::wire::MakeList(std::move(edges));
  Commit(std::move(next));
}

void GraphEditor::Undo() {
  if (undo_.empty()) return;
  redo_.push_back(std::exchange(graph_, std::move(undo_.back())));
  undo_.pop_back();
  changed_.Invoke();
}

void GraphEditor::Redo() {
  if (redo_.empty()) return;
  undo_.push_back(std::exchange(graph_, std::move(redo_.back())));
  redo_.pop_back();
  changed_.Invoke();
}

ActivityNode GraphEditor::Draft(const std::string& title) const {
  int n = 1;
  while (graph_.Node("draft-" + std::to_string(n))) ++n;
  return {.Id = "draft-" + std::to_string(n),
          .Title = title,
          .Kind = "Draft",
          .Owner = ActivityOwner::Draft,
          .ClassName = "Draft" + std::to_string(n) + ".cs",
          .Lines = 0};
}

ActivityNode GraphEditor::InsertBefore(const std::string& targetId, const std::string& title) {
  ActivityNode draft = Draft(title);
  std::vector<ActivityNode> nodes = graph_.NodeList();
  const auto target =
      std::find_if(nodes.begin(), nodes.end(), [&](const ActivityNode& n) { return n.Id == targetId; });
  nodes.insert(target, draft);
  std::vector<ActivityEdge> edges = graph_.EdgeList();
  for (ActivityEdge& edge : edges)
    if (edge.ToId == targetId) edge.ToId = draft.Id;
  edges.push_back({.FromId = draft.Id, .ToId = targetId});
  Commit(std::move(nodes), std::move(edges));
  return draft;
}

ActivityNode GraphEditor::AddAtEnd(const std::string& title) {
  ActivityNode draft = Draft(title);
  std::vector<ActivityEdge> edges = graph_.EdgeList();
  const auto tails = graph_.Tails();
  for (const std::string& tail : *tails) edges.push_back({.FromId = tail, .ToId = draft.Id});
  std::vector<ActivityNode> nodes = graph_.NodeList();
  nodes.push_back(draft);
  Commit(std::move(nodes), std::move(edges));
  return draft;
}

void GraphEditor::Rename(const std::string& id, const std::string& title) {
  const ActivityNode* node = graph_.Node(id);
  if (!node || node->Title == title || base::IsBlank(title)) return;
  std::vector<ActivityNode> nodes = graph_.NodeList();
  for (ActivityNode& n : nodes)
    if (n.Id == id) n.Title = title;
  Commit(std::move(nodes), graph_.EdgeList());
}

std::optional<ActivityNode> GraphEditor::Duplicate(const std::string& id) {
  const ActivityNode* source = graph_.Node(id);
  if (!source) return std::nullopt;
  int n = 2;
  while (graph_.Node(id + "-" + std::to_string(n))) ++n;
  ActivityNode copy = *source;
  copy.Id = id + "-" + std::to_string(n);
  copy.Title = source->Title + " " + std::to_string(n);
  copy.Owner = ActivityOwner::Draft;

  std::vector<ActivityEdge> edges = graph_.EdgeList();
  for (const ActivityEdge& edge : graph_.EdgeList())
    if (edge.FromId == id) edges.push_back({.FromId = copy.Id, .ToId = edge.ToId, .Branch = edge.Branch});
  for (const ActivityEdge& edge : graph_.EdgeList())
    if (edge.ToId == id) edges.push_back({.FromId = edge.FromId, .ToId = copy.Id, .Branch = edge.Branch});
  std::vector<ActivityNode> nodes = graph_.NodeList();
  nodes.push_back(copy);
  Commit(std::move(nodes), std::move(edges));
  return copy;
}

void GraphEditor::Delete(const std::string& id) {
  if (!graph_.Node(id)) return;
  std::vector<ActivityEdge> incoming, outgoing, remaining;
  for (const ActivityEdge& edge : graph_.EdgeList()) {
    if (edge.ToId == id) incoming.push_back(edge);
    if (edge.FromId == id) outgoing.push_back(edge);
    if (edge.ToId != id && edge.FromId != id) remaining.push_back(edge);
  }
  for (const ActivityEdge& in : incoming)
    for (const ActivityEdge& out : outgoing) {
      if (in.FromId == id || out.ToId == id) continue;
      const bool joined = std::any_of(remaining.begin(), remaining.end(), [&](const ActivityEdge& e) {
        return e.FromId == in.FromId && e.ToId == out.ToId;
      });
      if (!joined) remaining.push_back({.FromId = in.FromId, .ToId = out.ToId, .Branch = in.Branch});
    }
  std::vector<ActivityNode> nodes;
  for (const ActivityNode& node : graph_.NodeList())
    if (node.Id != id) nodes.push_back(node);
  Commit(std::move(nodes), std::move(remaining));
}

}  // namespace modules::datafactory
