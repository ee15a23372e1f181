#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Point;
using tirsane::gfx::Rect;

std::optional<std::uint32_t> WorkflowCanvas::StepIndexOf(std::string_view id) {
  const auto fits = [&](const auto found) {
    return found != stepIndex_.end() && found->second < graph_.Nodes.size() &&
           graph_.Nodes[found->second]->Id == id;
  };
  if (const auto found = stepIndex_.find(id); fits(found)) return found->second;
  if (indexedInFrame_ == frameCount_) return std::nullopt;
  indexedInFrame_ = frameCount_;
  stepIndex_.clear();
  stepIndex_.reserve(graph_.Nodes.size());
  for (std::size_t i = 0; i < graph_.Nodes.size(); ++i)
    stepIndex_.try_emplace(graph_.Nodes[i]->Id, static_cast<std::uint32_t>(i));
  const auto found = stepIndex_.find(id);
  return fits(found) ? std::optional<std::uint32_t>(found->second) : std::nullopt;
}

WorkflowGraphNode* WorkflowCanvas::StepById(std::string_view id) {
  const auto at = StepIndexOf(id);
  return at ? graph_.Nodes[*at].get() : nullptr;
}

Rect WorkflowCanvas::StepBox(const WorkflowGraphNode& step) const {
  // Ports stick out of the card, and an accepting port further.
  return WorkflowNodeMetrics::RectOf(step).Inflate(8, 8);
}

Rect WorkflowCanvas::EdgeBox(const WorkflowGraphEdge& edge, Point start, Point end) const {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  if (!std::isfinite(start.X) || !std::isfinite(start.Y) || !std::isfinite(end.X) || !std::isfinite(end.Y))
    return Rect::FromLTRB(nan, nan, nan, nan);
  // The curve keeps within its control points, which reach ControlOffset beyond either end.
  const float reach = WorkflowNodeMetrics::ControlOffset(start, end);
  const Rect box = Rect::FromLTRB(std::min(start.X, end.X) - reach, std::min(start.Y, end.Y),
                                  std::max(start.X, end.X) + reach, std::max(start.Y, end.Y));
  if (edge.Condition.empty()) return box;
  // The condition is drawn whole about the curve's midpoint, which lies in the box: a glyph is never
  // wider than one and a half font sizes a byte.
  const float size = griddedChipSize_;
  return box.Inflate(0.75f * size * static_cast<float>(edge.Condition.size()) + size, 3 * size);
}

// A card draws its face, border, text and the ports it shows within its box: of cards of one size on
// one spot showing as many ports, the last covers the others whole (a border's width aside).
void WorkflowCanvas::GridStep(std::uint32_t index) {
  const WorkflowGraphNode& step = *graph_.Nodes[index];
  const Rect card = WorkflowNodeMetrics::RectOf(step);
  const auto inPorts =
      static_cast<std::uint32_t>(step.IsStart ? 0 : WorkflowOrderBound::Shown(step.InPortCount));
  const auto outPorts = static_cast<std::uint32_t>(
      step.Kind == WorkflowStepKind::Output ? 0 : WorkflowOrderBound::Shown(step.OutPortCount));
  stepGrid_.Place(index, StepBox(step),
                  WorkflowCanvasGrid::Look{{card.Left, card.Top, card.Right, card.Bottom},
                                           (static_cast<std::uint64_t>(outPorts) << 32) | inPorts});
}

void WorkflowCanvas::GridEdge(std::uint32_t index) {
  const WorkflowGraphEdge& edge = *graph_.Edges[index];
  GridEdge(index, StepById(edge.From.NodeId), StepById(edge.To.NodeId));
}

// A connection draws its curve from its two ends and its condition over the middle.
void WorkflowCanvas::GridEdge(std::uint32_t index, const WorkflowGraphNode* from,
                              const WorkflowGraphNode* to) {
  const WorkflowGraphEdge& edge = *graph_.Edges[index];
  const Point start = PortCentreOf(from, edge.From);
  const Point end = PortCentreOf(to, edge.To);
  edgeGrid_.Place(
      index, EdgeBox(edge, start, end),
      WorkflowCanvasGrid::Look{{start.X, start.Y, end.X, end.Y}, std::hash<std::string>{}(edge.Condition)});
}

void WorkflowCanvas::AttachEdge(std::uint32_t index) {
  const WorkflowGraphEdge& edge = *graph_.Edges[index];
  griddedEdges_.push_back(&edge);
  // Each end looked up once: a graph put in place grids every connection.
  const auto from = StepIndexOf(edge.From.NodeId);
  const auto to = StepIndexOf(edge.To.NodeId);
  GridEdge(index, from ? graph_.Nodes[*from].get() : nullptr, to ? graph_.Nodes[*to].get() : nullptr);
  if (from && *from < edgesOfStep_.size()) edgesOfStep_[*from].push_back(index);
  if (to && to != from && *to < edgesOfStep_.size()) edgesOfStep_[*to].push_back(index);
}

void WorkflowCanvas::Regrid() {
  gridStale_ = false;
  griddedChipSize_ = tirsane::Theme::Current()->Typography.Font(ConditionTextSize).Size();
  stepGrid_.Clear();
  edgeGrid_.Clear();
  griddedSteps_.clear();
  griddedEdges_.clear();
  edgesOfStep_.assign(graph_.Nodes.size(), {});
  griddedSteps_.reserve(graph_.Nodes.size());
  for (std::uint32_t i = 0; i < graph_.Nodes.size(); ++i) {
    griddedSteps_.push_back(graph_.Nodes[i].get());
    GridStep(i);
  }
  griddedEdges_.reserve(graph_.Edges.size());
  for (std::uint32_t i = 0; i < graph_.Edges.size(); ++i) AttachEdge(i);
}

void WorkflowCanvas::CloseGrid(const std::vector<std::uint32_t>& steps,
                               const std::vector<std::uint32_t>& edges) {
  // Out of step already: the next frame grids the graph anew anyway.
  if (gridStale_ || griddedSteps_.size() != graph_.Nodes.size() + steps.size() ||
      griddedEdges_.size() != graph_.Edges.size() + edges.size() ||
      edgesOfStep_.size() != griddedSteps_.size()) {
    gridStale_ = true;
    return;
  }
  stepGrid_.Close(steps);
  edgeGrid_.Close(edges);
  WorkflowCanvasGrid::EraseAt(griddedSteps_, steps);
  WorkflowCanvasGrid::EraseAt(griddedEdges_, edges);
  WorkflowCanvasGrid::EraseAt(edgesOfStep_, steps);
  for (auto& attached : edgesOfStep_) {
    std::erase_if(attached,
                  [&](std::uint32_t edge) { return std::binary_search(edges.begin(), edges.end(), edge); });
    for (std::uint32_t& edge : attached) edge = WorkflowCanvasGrid::After(edge, edges);
  }
  for (auto it = stepIndex_.begin(); it != stepIndex_.end();) {
    if (std::binary_search(steps.begin(), steps.end(), it->second)) {
      it = stepIndex_.erase(it);
    } else {
      it->second = WorkflowCanvasGrid::After(it->second, steps);
      ++it;
    }
  }
}

void WorkflowCanvas::EnsureGrid() {
  // A theme of another text size draws conditions of another width.
  const float chip = tirsane::Theme::Current()->Typography.Font(ConditionTextSize).Size();
  if (gridStale_ || griddedSteps_.size() != graph_.Nodes.size() ||
      griddedEdges_.size() != graph_.Edges.size() || chip != griddedChipSize_)
    Regrid();
}

bool WorkflowCanvas::GriddedAsDrawn(const std::vector<std::uint32_t>& edges,
                                    const std::vector<std::uint32_t>& steps) const {
  return std::all_of(edges.begin(), edges.end(),
                     [&](std::uint32_t i) {
                       return i < graph_.Edges.size() && i < griddedEdges_.size() &&
                              graph_.Edges[i].get() == griddedEdges_[i];
                     }) &&
         std::all_of(steps.begin(), steps.end(), [&](std::uint32_t i) {
           return i < graph_.Nodes.size() && i < griddedSteps_.size() &&
                  graph_.Nodes[i].get() == griddedSteps_[i];
         });
}

Point WorkflowCanvas::PortCentre(const WorkflowPortRef& port) {
  return PortCentreOf(StepById(port.NodeId), port);
}

Point WorkflowCanvas::PortCentreOf(const WorkflowGraphNode* node, const WorkflowPortRef& port) {
  if (!node) return {};
  const std::int32_t count = port.Side == WorkflowPortSide::Out ? node->OutPortCount : node->InPortCount;
  return WorkflowNodeMetrics::PortCentre(WorkflowNodeMetrics::RectOf(*node), port.Side, port.Index,
                                         std::max<std::int32_t>(1, WorkflowOrderBound::Shown(count)));
}

const std::vector<Point>& WorkflowCanvas::Polyline(const WorkflowGraphEdge& edge) {
  const Point start = PortCentre(edge.From);
  const Point end = PortCentre(edge.To);
  // An entry is recomputed when either end moved.
  auto [it, added] = polylines_.try_emplace(&edge);
  CachedPolyline& cached = it->second;
  if (added || !(cached.Start == start) || !(cached.End == end)) {
    cached.Start = start;
    cached.End = end;
    cached.Points = WorkflowNodeMetrics::EdgePolyline(start, end, WorkflowNodeMetrics::EdgeSegments);
  }
  return cached.Points;
}

}  // namespace modules::chat
