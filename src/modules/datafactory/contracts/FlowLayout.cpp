#include "modules/datafactory/contracts/FlowLayout.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

namespace modules::datafactory {

namespace {

// Ids and their columns, remembering the order in which ids got one.
class Columns {
 public:
  const int* Find(const std::string& id) const {
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // False when the id already holds `column` or a deeper one.
  bool Deepen(const std::string& id, int column) {
    const auto [it, added] = index_.try_emplace(id, entries_.size());
    if (added) {
      entries_.emplace_back(id, column);
      return true;
    }
    int& held = entries_[it->second].second;
    if (held >= column) return false;
    held = column;
    return true;
  }
  const std::vector<std::pair<std::string, int>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, int>> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

std::optional<std::string> BranchInto(const PipelineGraph& graph, const std::string& id) {
  for (const ActivityEdge& edge : graph.EdgeList())
    if (edge.ToId == id) return edge.Branch;
  return std::nullopt;
}

FlowSegment SegmentOf(const PipelineGraph& graph, std::vector<std::string> ids) {
  std::vector<std::pair<std::int32_t, std::string>> ordered;
  for (std::string& id : ids) ordered.emplace_back(FlowLayout::IndexOf(graph, id), std::move(id));
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> lanes;
  for (auto& [index, id] : ordered) {
    std::optional<std::string> branch = BranchInto(graph, id);
    auto lane = std::find_if(lanes.begin(), lanes.end(), [&](const auto& l) { return l.first == branch; });
    if (lane == lanes.end()) lane = lanes.insert(lanes.end(), {std::move(branch), {}});
    lane->second.push_back(std::move(id));
  }
  std::vector<FlowLane> result;
  for (auto& [branch, nodeIds] : lanes)
    result.push_back({.Branch = std::move(branch), .NodeIds = base::wire::MakeList(std::move(nodeIds))});
  return {.Lanes = base::wire::MakeList(std::move(result))};
}

}  // namespace

std::vector<FlowSegment> FlowLayout::Compute(const PipelineGraph& graph) {
  Columns columns;
  const auto roots = graph.Roots();
  for (const std::string& root : *roots) columns.Deepen(root, 0);

  const auto& nodes = graph.NodeList();
  const std::size_t passLimit = nodes.size() + 1;
  bool changed = true;
  for (std::size_t pass = 0; changed && pass < passLimit; ++pass) {
    changed = false;
    for (const ActivityEdge& edge : graph.EdgeList()) {
      const int* from = columns.Find(edge.FromId);
      if (from && columns.Deepen(edge.ToId, *from + 1)) changed = true;
    }
  }

  int next = -1;
  for (const auto& entry : columns.Entries()) next = std::max(next, entry.second);
  for (const ActivityNode& node : nodes)
    if (!columns.Find(node.Id)) columns.Deepen(node.Id, ++next);

  std::map<int, std::vector<std::string>> byColumn;
  for (const auto& [id, column] : columns.Entries()) byColumn[column].push_back(id);
  std::vector<FlowSegment> segments;
  for (auto& [column, ids] : byColumn) segments.push_back(SegmentOf(graph, std::move(ids)));
  return segments;
}

std::int32_t FlowLayout::IndexOf(const PipelineGraph& graph, std::string_view id) {
  const auto& nodes = graph.NodeList();
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].Id == id) return static_cast<std::int32_t>(i);
  return std::numeric_limits<std::int32_t>::max();
}

}  // namespace modules::datafactory
