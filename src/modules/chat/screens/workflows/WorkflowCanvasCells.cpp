/*
 * Keeps the spatial index of a workflow graph in step with the graph, so that a frame looks only
 * at what lies near the view. CellsOf builds a whole Cells value and Adopt puts it in place;
 * GridStep, GridEdge, AttachEdge and CloseGrid then amend it. Positions tie it together: an index
 * in a grid, GriddedSteps, GriddedEdges or EdgesOfStep is the item's position in the graph. A
 * frame calls EnsureGrid, queries the grids and checks the answer with GriddedAsDrawn, gridding
 * anew on a mismatch.
 */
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

// The graph can change under the map, so a hit counts only if the node at that position still
// carries the Id. A miss rebuilds the map at most once per frameCount_ value, so that connections
// naming an absent step do not cost a full pass at each lookup.
std::optional<std::uint32_t> WorkflowCanvas::StepIndexOf(std::string_view id) {
  const auto fits = [&](const auto found) {
    return found != cells_.StepIndex.end() && found->second < graph_.Nodes.size() &&
           graph_.Nodes[found->second]->Id == id;
  };
  if (const auto found = cells_.StepIndex.find(id); fits(found)) return found->second;
  if (indexedInFrame_ == frameCount_) return std::nullopt;
  indexedInFrame_ = frameCount_;
  cells_.StepIndex.clear();
  cells_.StepIndex.reserve(graph_.Nodes.size());
  // try_emplace keeps the first entry, so of steps sharing an Id the earliest is found, as in
  // CellsOf.
  for (std::size_t i = 0; i < graph_.Nodes.size(); ++i)
    cells_.StepIndex.try_emplace(graph_.Nodes[i]->Id, static_cast<std::uint32_t>(i));
  const auto found = cells_.StepIndex.find(id);
  return fits(found) ? std::optional<std::uint32_t>(found->second) : std::nullopt;
}

WorkflowGraphNode* WorkflowCanvas::StepById(std::string_view id) {
  const auto at = StepIndexOf(id);
  return at ? graph_.Nodes[*at].get() : nullptr;
}

Rect WorkflowCanvas::StepBox(const WorkflowGraphNode& step) {
  // Ports stick out of the card, and an accepting port further.
  return WorkflowNodeMetrics::RectOf(step).Inflate(8, 8);
}

Rect WorkflowCanvas::EdgeBox(const WorkflowGraphEdge& edge, Point start, Point end, float chipSize) {
  // WorkflowCanvasGrid::Place refuses a box that is not finite, so these NaNs keep the connection
  // out of the grid.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  if (!std::isfinite(start.X) || !std::isfinite(start.Y) || !std::isfinite(end.X) || !std::isfinite(end.Y))
    return Rect::FromLTRB(nan, nan, nan, nan);
  // The curve keeps within its control points, which reach ControlOffset beyond either end.
  const float reach = WorkflowNodeMetrics::ControlOffset(start, end);
  const Rect box = Rect::FromLTRB(std::min(start.X, end.X) - reach, std::min(start.Y, end.Y),
                                  std::max(start.X, end.X) + reach, std::max(start.Y, end.Y));
  // Half the widest text goes to each side, hence 0.75: ten bytes at a chip size of 10 add 0.75 *
  // 10 * 10 + 10 = 85 left and right, and 30 above and below.
  if (edge.Condition.empty()) return box;
  // The condition is drawn whole about the curve's midpoint, which lies in the box: a glyph is never
  // wider than one and a half font sizes a byte.
  return box.Inflate(0.75f * chipSize * static_cast<float>(edge.Condition.size()) + chipSize, 3 * chipSize);
}

// A card draws its face, border, text and the ports it shows within its box: of cards of one size on
// one spot showing as many ports, the last covers the others whole (a border's width aside).
void WorkflowCanvas::PlaceStep(Cells& cells, const WorkflowGraph& graph, std::uint32_t index) {
  const WorkflowGraphNode& step = *graph.Nodes[index];
  const Rect card = WorkflowNodeMetrics::RectOf(step);
  // The counts follow DrawPorts, which gives a start step no input dots and an Output step no
  // output dots. They are packed into one number, outputs in the upper half: two out and one in
  // give 0x200000001.
  const auto inPorts =
      static_cast<std::uint32_t>(step.IsStart ? 0 : WorkflowOrderBound::Shown(step.InPortCount));
  const auto outPorts = static_cast<std::uint32_t>(
      step.Kind == WorkflowStepKind::Output ? 0 : WorkflowOrderBound::Shown(step.OutPortCount));
  cells.Steps.Place(index, StepBox(step),
                    WorkflowCanvasGrid::Look{{card.Left, card.Top, card.Right, card.Bottom},
                                             (static_cast<std::uint64_t>(outPorts) << 32) | inPorts});
}

// A connection draws its curve from its two ends and its condition over the middle.
void WorkflowCanvas::PlaceEdge(Cells& cells, const WorkflowGraph& graph, std::uint32_t index,
                               const WorkflowGraphNode* from, const WorkflowGraphNode* to) {
  const WorkflowGraphEdge& edge = *graph.Edges[index];
  const Point start = PortCentreOf(from, edge.From);
  const Point end = PortCentreOf(to, edge.To);
  cells.Edges.Place(
      index, EdgeBox(edge, start, end, cells.ChipSize),
      WorkflowCanvasGrid::Look{{start.X, start.Y, end.X, end.Y}, std::hash<std::string>{}(edge.Condition)});
}

// Appends to GriddedEdges, so connections must be attached once each in ascending order for
// position and index to agree. A connection from a step to itself is listed once in EdgesOfStep.
void WorkflowCanvas::AttachEdge(Cells& cells, const WorkflowGraph& graph, std::uint32_t index,
                                std::optional<std::uint32_t> from, std::optional<std::uint32_t> to) {
  cells.GriddedEdges.push_back(graph.Edges[index].get());
  PlaceEdge(cells, graph, index, from ? graph.Nodes[*from].get() : nullptr,
            to ? graph.Nodes[*to].get() : nullptr);
  if (from && *from < cells.EdgesOfStep.size()) cells.EdgesOfStep[*from].push_back(index);
  if (to && to != from && *to < cells.EdgesOfStep.size()) cells.EdgesOfStep[*to].push_back(index);
}

// Needed when a step moves or its port count changes: EnsureGrid compares counts and
// GriddedAsDrawn compares pointers, so neither notices that.
void WorkflowCanvas::GridStep(std::uint32_t index) {
  PlaceStep(cells_, graph_, index);
}

// Places the connection again but leaves EdgesOfStep alone, so it suits ends that moved, not a
// connection that now joins other steps.
void WorkflowCanvas::GridEdge(std::uint32_t index) {
  const WorkflowGraphEdge& edge = *graph_.Edges[index];
  GridEdge(index, StepById(edge.From.NodeId), StepById(edge.To.NodeId));
}

void WorkflowCanvas::GridEdge(std::uint32_t index, const WorkflowGraphNode* from,
                              const WorkflowGraphNode* to) {
  PlaceEdge(cells_, graph_, index, from, to);
}

void WorkflowCanvas::AttachEdge(std::uint32_t index) {
  const WorkflowGraphEdge& edge = *graph_.Edges[index];
  // Each end looked up once: a graph put in place grids every connection.
  const auto from = StepIndexOf(edge.From.NodeId);
  const auto to = StepIndexOf(edge.To.NodeId);
  AttachEdge(cells_, graph_, index, from, to);
}

float WorkflowCanvas::ChipSize() {
  return tirsane::Theme::Current()->Typography.Font(ConditionTextSize).Size();
}

// Works on its arguments and leaves the canvas as it is until Adopt. Steps come before connections
// because AttachEdge needs StepIndex to find the ends and EdgesOfStep at full size, as it skips
// positions beyond it.
WorkflowCanvas::Cells WorkflowCanvas::CellsOf(const WorkflowGraph& graph, float chipSize) {
  Cells cells;
  cells.ChipSize = chipSize;
  cells.StepIndex.reserve(graph.Nodes.size());
  for (std::size_t i = 0; i < graph.Nodes.size(); ++i)
    cells.StepIndex.try_emplace(graph.Nodes[i]->Id, static_cast<std::uint32_t>(i));
  cells.EdgesOfStep.assign(graph.Nodes.size(), {});
  cells.GriddedSteps.reserve(graph.Nodes.size());
  for (std::uint32_t i = 0; i < graph.Nodes.size(); ++i) {
    cells.GriddedSteps.push_back(graph.Nodes[i].get());
    PlaceStep(cells, graph, i);
  }
  const auto indexOf = [&](const std::string& id) -> std::optional<std::uint32_t> {
    const auto found = cells.StepIndex.find(id);
    return found == cells.StepIndex.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
  };
  cells.GriddedEdges.reserve(graph.Edges.size());
  for (std::uint32_t i = 0; i < graph.Edges.size(); ++i)
    AttachEdge(cells, graph, i, indexOf(graph.Edges[i]->From.NodeId), indexOf(graph.Edges[i]->To.NodeId));
  return cells;
}

// The cells must come from the graph now in graph_. StepIndex arrives fresh, so the frame is
// marked as indexed and StepIndexOf does not rebuild it until frameCount_ moves on.
void WorkflowCanvas::Adopt(Cells cells, bool madeHere) {
  // The work counters go on across the change, as they did when the grids were cleared and refilled.
  cells.Steps.CountOn(cells_.Steps, madeHere);
  cells.Edges.CountOn(cells_.Edges, madeHere);
  cells_ = std::move(cells);
  gridStale_ = false;
  indexedInFrame_ = frameCount_;
}

void WorkflowCanvas::Regrid() {
  Adopt(CellsOf(graph_, ChipSize()), true);
}

// Runs after the graph has lost the items, so the sizes must differ by exactly the numbers
// removed. Both lists hold old positions, ascending and without repeats, as the binary searches
// and After rely on that.
void WorkflowCanvas::CloseGrid(const std::vector<std::uint32_t>& steps,
                               const std::vector<std::uint32_t>& edges) {
  // Out of step already: the next frame grids the graph anew anyway.
  if (gridStale_ || cells_.GriddedSteps.size() != graph_.Nodes.size() + steps.size() ||
      cells_.GriddedEdges.size() != graph_.Edges.size() + edges.size() ||
      cells_.EdgesOfStep.size() != cells_.GriddedSteps.size()) {
    gridStale_ = true;
    return;
  }
  cells_.Steps.Close(steps);
  cells_.Edges.Close(edges);
  WorkflowCanvasGrid::EraseAt(cells_.GriddedSteps, steps);
  WorkflowCanvasGrid::EraseAt(cells_.GriddedEdges, edges);
  WorkflowCanvasGrid::EraseAt(cells_.EdgesOfStep, steps);
  for (auto& attached : cells_.EdgesOfStep) {
    // Removed connections go before the rest are renumbered, or old and new numbers would mix:
    // with 2 and 4 removed, {1, 4, 5} becomes {1, 5} and then {1, 3}.
    std::erase_if(attached,
                  [&](std::uint32_t edge) { return std::binary_search(edges.begin(), edges.end(), edge); });
    for (std::uint32_t& edge : attached) edge = WorkflowCanvasGrid::After(edge, edges);
  }
  for (auto it = cells_.StepIndex.begin(); it != cells_.StepIndex.end();) {
    if (std::binary_search(steps.begin(), steps.end(), it->second)) {
      it = cells_.StepIndex.erase(it);
    } else {
      it->second = WorkflowCanvasGrid::After(it->second, steps);
      ++it;
    }
  }
}

void WorkflowCanvas::EnsureGrid() {
  // A theme of another text size draws conditions of another width.
  const float chip = ChipSize();
  if (gridStale_ || cells_.GriddedSteps.size() != graph_.Nodes.size() ||
      cells_.GriddedEdges.size() != graph_.Edges.size() || chip != cells_.ChipSize)
    Regrid();
}

// Catches items exchanged while their number stayed the same, which EnsureGrid cannot see. Only
// the indices about to be drawn are compared, by address, so the cost follows the view and not the
// graph.
bool WorkflowCanvas::GriddedAsDrawn(const std::vector<std::uint32_t>& edges,
                                    const std::vector<std::uint32_t>& steps) const {
  return std::all_of(edges.begin(), edges.end(),
                     [&](std::uint32_t i) {
                       return i < graph_.Edges.size() && i < cells_.GriddedEdges.size() &&
                              graph_.Edges[i].get() == cells_.GriddedEdges[i];
                     }) &&
         std::all_of(steps.begin(), steps.end(), [&](std::uint32_t i) {
           return i < graph_.Nodes.size() && i < cells_.GriddedSteps.size() &&
                  graph_.Nodes[i].get() == cells_.GriddedSteps[i];
         });
}

Point WorkflowCanvas::PortCentre(const WorkflowPortRef& port) {
  return PortCentreOf(StepById(port.NodeId), port);
}

Point WorkflowCanvas::PortCentreOf(const WorkflowGraphNode* node, const WorkflowPortRef& port) {
  if (!node) return {};
  // The spread is at least one port, so a connection to a step that stores none still gets an end.
  const std::int32_t count = port.Side == WorkflowPortSide::Out ? node->OutPortCount : node->InPortCount;
  return WorkflowNodeMetrics::PortCentre(WorkflowNodeMetrics::RectOf(*node), port.Side, port.Index,
                                         std::max<std::int32_t>(1, WorkflowOrderBound::Shown(count)));
}

// The points depend on the two ends and a fixed segment count, so comparing the ends is enough
// even if another connection comes to live at a cached address. The returned reference leads into
// the cache.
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
