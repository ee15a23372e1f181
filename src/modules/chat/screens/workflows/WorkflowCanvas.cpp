/*
 * Turns pointer, keyboard and menu input into edits of the workflow graph it holds, and raises
 * Edited after each one. A press looks for an output port, then a card, then a connection, and
 * records in gesture_ what the following moves and the release mean; connecting by keyboard is a
 * gesture of its own that ends in the same Connect. Adding, connecting and deleting change graph_
 * first, then patch the grid cells or mark them stale, then set the selection, and raise Edited
 * last, so listeners see a finished state. Run states come in through a locked queue and reach the
 * steps in Layout.
 */
#include "modules/chat/screens/workflows/WorkflowCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "base/Guid.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Point;
using tirsane::gfx::Rect;

namespace {

// The order of the rows is the order of the "Add node" menu. The last row is also what EntryOf
// returns for a kind the table lacks, so a row appended after it changes that fallback.
constexpr std::array<WorkflowCanvas::PaletteEntry, 9> kPalette{{
    {WorkflowStepKind::Agent, "Agent", "Run one of your Chat agents", "Agent", "AGENT", 1},
    {WorkflowStepKind::Tool, "Tool", "Call one tool from the catalog or MCP", "Tool", "TOOL", 1},
    {WorkflowStepKind::Condition, "Condition", "Switch \u2014 ordered cases + a default path", "Condition",
     "CONDITION", 1},
    {WorkflowStepKind::Approval, "Approval", "Pause and ask a human; approve \u00b7 deny paths", "Approval",
     "APPROVAL", 2},
    {WorkflowStepKind::FanOut, "Fan-out", "Split into parallel branches", "Fan out", "FAN-OUT", 1},
    {WorkflowStepKind::FanIn, "Fan-in", "Wait for the branches taken, then merge", "Fan in", "FAN-IN", 1},
    {WorkflowStepKind::SetVariable, "Set variable", "Write a value any later node can read", "Set variable",
     "SET", 1},
    {WorkflowStepKind::SubWorkflow, "Sub-workflow", "Run another workflow as one step", "Sub-workflow",
     "SUB-WORKFLOW", 1},
    {WorkflowStepKind::Output, "Output", "Terminal \u2014 what the run returns", "Output", "OUTPUT", 0},
}};

// Radius, in screen pixels, within which a port or a connection is picked.
constexpr float kPortPickPixels = 9;
constexpr float kEdgePickPixels = 6;
// Screen pixels (|dx| + |dy|) a press must travel before it is a drag.
constexpr float kDragThreshold = 3;

const WorkflowCanvas::PaletteEntry& EntryOf(WorkflowStepKind kind) {
  for (const auto& entry : kPalette)
    if (entry.Kind == kind) return entry;
  return kPalette.back();
}

// Eight hexadecimal digits of a fresh GUID after the prefix: "n" for steps, "e" for connections.
std::string NewDesignerId(char prefix) {
  std::string digits = base::Guid::NewGuid().ToString("N");
  return std::string(1, prefix) + digits.substr(0, 8);
}

// Keeps the first of each id in the order given: {a, b, a} becomes {a, b}. The order matters, as
// SetSelection compares lists element by element and the arrow keys and the context key start from
// the first selected step. The views in the set point into ids, which outlives them.
std::vector<std::string> Distinct(const std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  std::unordered_set<std::string_view> seen;
  kept.reserve(ids.size());
  for (const auto& id : ids)
    if (seen.insert(id).second) kept.push_back(id);
  return kept;
}

// The ids a delete removes, asked about every step and connection of the graph: a few are compared
// one by one, as hashing each id of a large graph cost the frame more than the delete itself.
class IdSet {
 public:
  // Keeps a reference to the caller's list, and views into its strings, so that list must neither
  // change nor go away while the set is in use. DeleteSelection passes the selection itself and
  // clears it only after the last lookup.
  explicit IdSet(const std::vector<std::string>& ids) : ids_(ids) {
    if (ids.size() > 8) hashed_.insert(ids.begin(), ids.end());
  }
  bool Contains(std::string_view id) const {
    // The limit has to match the constructor's. Were it lowered to 4 here alone, a set of six ids
    // would be looked up in hashed_, which the constructor left empty, and none would be found.
    if (ids_.size() <= 8) return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
    return hashed_.contains(id);
  }

 private:
  const std::vector<std::string>& ids_;
  std::unordered_set<std::string_view> hashed_;
};

bool IsAdditive(tirsane::KeyModifiers modifiers) {
  return tirsane::HasFlag(modifiers, tirsane::KeyModifiers::Shift) ||
         tirsane::HasFlag(modifiers, tirsane::KeyModifiers::Control);
}

}  // namespace

// Both handlers end the kept fit when the zoom or the pan changes by other means than the canvas's
// own fit. KeepFit and Layout raise fitting_ round their calls to tell the two apart; without it,
// a fit would cancel itself as it happened.
WorkflowCanvas::WorkflowCanvas() {
  SetSnapUnit(10);
  ZoomChanged().Subscribe([this] {
    CheckDrawThread();
    if (!fitting_) keepsFit_ = false;
  });
  SetPanChanged([this](Point) {
    CheckDrawThread();
    if (!fitting_) keepsFit_ = false;
  });
}

// Fits now and asks Layout to fit again whenever the viewport's size changes. keepsFit_ is set
// after the fit, and fittedSize_ records the size it was made for, so the next Layout at that size
// leaves the view alone.
void WorkflowCanvas::KeepFit(float padding) {
  CheckDrawThread();
  fitting_ = true;
  FitToView(padding);
  fitting_ = false;
  keepsFit_ = true;
  keptPadding_ = padding;
  fittedSize_ = ViewportSize();
}

std::span<const WorkflowCanvas::PaletteEntry> WorkflowCanvas::Palette() {
  return kPalette;
}

std::string_view WorkflowCanvas::DefaultTitle(WorkflowStepKind kind) {
  return EntryOf(kind).DefaultTitle;
}

std::string_view WorkflowCanvas::KindLabel(WorkflowStepKind kind) {
  return EntryOf(kind).Badge;
}

void WorkflowCanvas::SetGraph(WorkflowGraph graph) {
  CheckDrawThread();
  PutGraph(std::move(graph), nullptr);
}

void WorkflowCanvas::SetGraph(WorkflowGraph graph, Cells cells) {
  CheckDrawThread();
  PutGraph(std::move(graph), &cells);
}

// Everything derived from the old graph is dropped before the new one is announced. Ready-made
// cells are adopted only if they were built for the current chip size and match the graph's counts
// of steps and connections; otherwise gridStale_ stays set. The selection is not touched here.
// GraphReplaced comes last, so its listeners read the new graph.
void WorkflowCanvas::PutGraph(WorkflowGraph graph, Cells* cells) {
  graph_ = std::move(graph);
  polylines_.clear();
  gridStale_ = true;
  // A connection drawn across the change is marked from the graph now shown.
  connectTargets_.reset();
  ++frameCount_;
  // Cells made of this graph name its own steps and connections, which the move kept where they were.
  if (cells && cells->ChipSize == ChipSize() && cells->GriddedSteps.size() == graph_.Nodes.size() &&
      cells->GriddedEdges.size() == graph_.Edges.size())
    Adopt(std::move(*cells), false);
  GraphReplaced.Invoke();
}

void WorkflowCanvas::SetSelection(const WorkflowSelection& selection) {
  CheckDrawThread();
  std::vector<std::string> nodes = Distinct(selection.NodeIds);
  std::vector<std::string> edges = Distinct(selection.EdgeIds);
  // An equal selection raises no event, so a listener that sets the same selection again does not
  // call itself without end. The same ids in another order do count as a change.
  if (nodes == selectedNodeIds_ && edges == selectedEdgeIds_) return;
  selectedNodeIds_ = std::move(nodes);
  selectedEdgeIds_ = std::move(edges);
  SelectionChanged.Invoke(WorkflowSelection{.NodeIds = selectedNodeIds_, .EdgeIds = selectedEdgeIds_});
}

void WorkflowCanvas::ClearSelection() {
  CheckDrawThread();
  SetSelection(WorkflowSelection::Empty());
}

void WorkflowCanvas::CenterOn(std::string_view stepId) {
  CheckDrawThread();
  const auto step = graph_.Node(stepId);
  if (!step) return;
  const Rect card = WorkflowNodeMetrics::RectOf(*step);
  ZoomPanSurface::CenterOn({card.MidX(), card.MidY()});
}

// Touches only the queue, under its lock, and no step, so it does not have to run on the draw
// thread; DrainRunStates applies the change in Layout. The inner block ends the lock before the
// next frame is asked for.
void WorkflowCanvas::PostRunState(std::string stepId, WorkflowRunState state) {
  {
    std::lock_guard lock(runStatesLock_);
    runStates_.push_back({std::move(stepId), state});
  }
  tirsane::FrameRequests::Next();
}

void WorkflowCanvas::PostRunReset() {
  {
    std::lock_guard lock(runStatesLock_);
    // States queued before a reset would be overwritten by it anyway, so they are dropped. An
    // entry with no step id stands for every step, and without the Ended mark it sets them all to
    // Idle.
    runStates_.clear();
    runStates_.push_back({std::nullopt, WorkflowRunState::Idle});
  }
  tirsane::FrameRequests::Next();
}

void WorkflowCanvas::PostRunEnded() {
  {
    std::lock_guard lock(runStatesLock_);
    // Unlike a reset, the end of a run keeps what is queued before it, as those entries may hold
    // the last results of the steps. It then returns to Idle just the steps still Running or
    // Waiting, and the others keep their state.
    runStates_.push_back({std::nullopt, WorkflowRunState::Idle, true});
  }
  tirsane::FrameRequests::Next();
}

// The queue is swapped out under the lock and applied after it, so a thread that posts waits no
// longer than the swap. Changes apply in the order posted: "step A is Running" followed by a run's
// end leaves A Idle. An id the graph does not have is skipped.
void WorkflowCanvas::DrainRunStates() {
  std::vector<RunStateChange> changes;
  {
    std::lock_guard lock(runStatesLock_);
    if (runStates_.empty()) return;
    changes.swap(runStates_);
  }
  for (const auto& change : changes) {
    if (!change.StepId) {
      for (const auto& step : graph_.Nodes)
        if (!change.Ended || step->RunState == WorkflowRunState::Running ||
            step->RunState == WorkflowRunState::Waiting)
          step->RunState = WorkflowRunState::Idle;
    } else if (const auto step = graph_.Node(*change.StepId)) {
      step->RunState = change.State;
    }
  }
}

void WorkflowCanvas::Layout() {
  DrainRunStates();
  if (!keepsFit_) {
    ZoomPanSurface::Layout();
    return;
  }
  // A fit asked for before the canvas had a size happens in the surface's layout: it is the canvas's too.
  fitting_ = true;
  const tirsane::gfx::Size size = ViewportSize();
  // A canvas not yet given a real size is not fitted, and fittedSize_ is then left as it was, so
  // the fit happens in the first layout with room. At an unchanged size the view is not fitted
  // again.
  if (Bounds().Width() > 1 && Bounds().Height() > 1 && size != fittedSize_) {
    FitToView(keptPadding_);
    fittedSize_ = size;
  }
  ZoomPanSurface::Layout();
  fitting_ = false;
}

// While a connection is being drawn by keyboard, the arrows pick its target, Enter or Space
// connects and Escape gives it up, so this is tested before the arrows' usual meaning of walking
// the steps. DeleteSelection and SelectNextStep answer false when there is nothing to act on, and
// that answer is passed on.
bool WorkflowCanvas::OnKeyDown(const tirsane::KeyEvent& e) {
  using tirsane::Key;
  const bool forward = e.Key == Key::Right || e.Key == Key::Down;
  const bool back = e.Key == Key::Left || e.Key == Key::Up;
  if (gesture_ == Gesture::KeyConnecting) {
    if (forward || back) {
      PickKeyTarget(forward ? 1 : -1);
      return true;
    }
    if (e.Key == Key::Enter || e.Key == Key::Space || e.Key == Key::Escape) {
      EndKeyConnect(e.Key != Key::Escape);
      return true;
    }
  }
  if (e.Key == Key::Backspace || e.Key == Key::Delete) return DeleteSelection();
  if (forward || back) return SelectNextStep(forward ? 1 : -1);
  return false;
}

void WorkflowCanvas::OnFocusLost() {
  // Keys that leave the canvas leave no connection half drawn.
  if (gesture_ == Gesture::KeyConnecting) EndKeyConnect(false);
  ZoomPanSurface::OnFocusLost();
}

// Refused during a pointer drag, which uses the same gesture_, and, for a connection, the same
// connectStart_ and looseEnd_. It also answers false when no port can take the connection, and
// then changes nothing.
bool WorkflowCanvas::BeginKeyConnect(const WorkflowPortRef& from) {
  CheckDrawThread();
  if (gesture_ == Gesture::Moving || gesture_ == Gesture::Connecting) return false;
  std::vector<WorkflowPortRef> targets = KeyTargets(from);
  if (targets.empty()) return false;
  // The nearest first: a step added beside another is the one a user means to join it to.
  const Point start = PortCentre(from);
  std::size_t nearest = 0;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Point end = PortCentre(targets[i]);
    const float distance = std::hypot(end.X - start.X, end.Y - start.Y);
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  keyTargets_ = std::move(targets);
  keyTarget_ = nearest;
  BeginConnect(from);
  gesture_ = Gesture::KeyConnecting;
  // A step of 0 keeps the nearest target just chosen, but sets the loose end on its port and
  // brings its card into view. Without this call looseEnd_ would still hold the point of an
  // earlier gesture.
  PickKeyTarget(0);
  return true;
}

// The input ports a connection from `from` may end at, the start step's left out: nothing enters it,
// and the card draws no port there to pick.
std::vector<WorkflowPortRef> WorkflowCanvas::KeyTargets(const WorkflowPortRef& from) const {
  std::vector<WorkflowPortRef> targets;
  const WorkflowGraph::Targets accepting = graph_.TargetsFrom(from);
  for (const auto& step : graph_.Nodes) {
    if (step->IsStart) continue;
    for (std::int32_t i = 0; i < step->InPortCount; ++i) {
      WorkflowPortRef port{step->Id, WorkflowPortSide::In, i};
      if (accepting.Accepts(port)) targets.push_back(std::move(port));
    }
  }
  return targets;
}

void WorkflowCanvas::PickKeyTarget(std::ptrdiff_t step) {
  if (keyTargets_.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(keyTargets_.size());
  // Wraps both ways. With 5 targets, going back from 0 gives (-1 % 5 + 5) % 5 = 4, as C++ leaves
  // -1 % 5 negative. The casts to a signed type are needed, since an unsigned 0 - 1 would become a
  // huge number.
  keyTarget_ =
      static_cast<std::size_t>(((static_cast<std::ptrdiff_t>(keyTarget_) + step) % count + count) % count);
  const WorkflowPortRef& target = keyTargets_[keyTarget_];
  looseEnd_ = PortCentre(target);
  // The step picked is brought into view when it lies outside it.
  if (const WorkflowGraphNode* node = StepById(target.NodeId)) {
    const Rect card = WorkflowNodeMetrics::RectOf(*node);
    const Point a = ToScreen({card.Left, card.Top});
    const Point b = ToScreen({card.Right, card.Bottom});
    // Two opposite corners are enough to tell whether the whole card is in view, as both card and
    // view are upright rectangles.
    if (!Bounds().Contains(a.X, a.Y) || !Bounds().Contains(b.X, b.Y)) CenterOn(target.NodeId);
  }
  tirsane::FrameRequests::Next();
}

// Takes the start and the targets out of the members and ends the gesture before it connects, so
// listeners called from Connect find no connection in progress. With commit false it just cleans
// up, as for Escape, a lost focus or a new press.
void WorkflowCanvas::EndKeyConnect(bool commit) {
  const auto start = EndConnect();
  const auto targets = std::exchange(keyTargets_, {});
  gesture_ = Gesture::None;
  tirsane::FrameRequests::Next();
  // Asked again because the graph may have been replaced or edited since the targets were listed.
  // The index is checked against the list that was taken, not the member, which is empty by now.
  if (commit && start && keyTarget_ < targets.size() && graph_.CanConnect(*start, targets[keyTarget_]))
    Connect(*start, targets[keyTarget_]);
}

// Walks the steps in the order the graph stores them, not by their place on the canvas, and wraps
// at the ends: with three steps and the third selected, going forward selects the first. Of
// several selected steps, the first in the selection is the one it starts from.
bool WorkflowCanvas::SelectNextStep(std::ptrdiff_t step) {
  const auto count = static_cast<std::ptrdiff_t>(graph_.Nodes.size());
  if (count == 0) return false;
  const auto indexOf = [&](std::string_view id) {
    for (std::ptrdiff_t i = 0; i < count; ++i)
      if (graph_.Nodes[static_cast<std::size_t>(i)]->Id == id) return i;
    return std::ptrdiff_t{-1};
  };
  std::ptrdiff_t next = -1;
  if (!selectedNodeIds_.empty()) {
    if (const std::ptrdiff_t at = indexOf(selectedNodeIds_.front()); at >= 0)
      next = ((at + step) % count + count) % count;
  } else if (!selectedEdgeIds_.empty()) {
    // From a connection the arrows go on to the step it enters, or back to the one it leaves.
    if (const auto edge = graph_.Edge(selectedEdgeIds_.front()))
      next = indexOf(step > 0 ? edge->To.NodeId : edge->From.NodeId);
  }
  // Reached when nothing is selected or when the selected id is no longer in the graph: forward
  // then begins at the first step, back at the last.
  if (next < 0) next = step > 0 ? 0 : count - 1;
  const auto& chosen = graph_.Nodes[static_cast<std::size_t>(next)];
  SetSelection(WorkflowSelection{.NodeIds = {chosen->Id}, .EdgeIds = {}});
  const Rect card = WorkflowNodeMetrics::RectOf(*chosen);
  const Point a = ToScreen({card.Left, card.Top});
  const Point b = ToScreen({card.Right, card.Bottom});
  if (!Bounds().Contains(a.X, a.Y) || !Bounds().Contains(b.X, b.Y)) CenterOn(chosen->Id);
  return true;
}

// An id that is already gone changes nothing and raises no event, which covers a menu item clicked
// after its connection was deleted. Other selected steps and connections stay selected. The grid
// is marked stale as a whole here, where DeleteSelection closes the gaps itself.
void WorkflowCanvas::RemoveConnection(const std::string& id) {
  if (std::erase_if(graph_.Edges, [&](const auto& edge) { return edge->Id == id; }) == 0) return;
  gridStale_ = true;
  std::vector<std::string> edges = selectedEdgeIds_;
  std::erase(edges, id);
  SetSelection(WorkflowSelection{.NodeIds = selectedNodeIds_, .EdgeIds = std::move(edges)});
  Edited.Invoke(WorkflowEdit{
      .Kind = WorkflowEditKind::Delete, .CoalesceKey = "delete", .Summary = DeleteSummary(0, 1)});
}

Rect WorkflowCanvas::ContentBounds() const {
  return WorkflowNodeMetrics::ContentBounds(graph_);
}

bool WorkflowCanvas::IsNodeSelected(std::string_view id) const {
  return std::find(selectedNodeIds_.begin(), selectedNodeIds_.end(), id) != selectedNodeIds_.end();
}

bool WorkflowCanvas::IsEdgeSelected(std::string_view id) const {
  return std::find(selectedEdgeIds_.begin(), selectedEdgeIds_.end(), id) != selectedEdgeIds_.end();
}

std::optional<WorkflowPortRef> WorkflowCanvas::PortAt(Point content) const {
  // Turns screen pixels into content units, so a port is as easy to hit at any usual zoom: 9
  // pixels are 18 units at zoom 0.5 and 4.5 at zoom 2. The floor of 0.01 prevents a division by
  // zero and caps the radius at 900 units.
  const float radius = kPortPickPixels / std::max(Zoom(), 0.01f);
  auto near = [&](Point centre) { return std::hypot(centre.X - content.X, centre.Y - content.Y) <= radius; };
  // Searched from the end of the list, as NodeAt does, so where cards overlap both prefer the
  // later step. Within a step the outputs are tried before the inputs.
  for (auto it = graph_.Nodes.rbegin(); it != graph_.Nodes.rend(); ++it) {
    const WorkflowGraphNode& step = **it;
    const Rect card = WorkflowNodeMetrics::RectOf(step);
    for (WorkflowPortSide side : {WorkflowPortSide::Out, WorkflowPortSide::In}) {
      const std::int32_t count =
          WorkflowOrderBound::Shown(side == WorkflowPortSide::Out ? step.OutPortCount : step.InPortCount);
      for (std::int32_t i = 0; i < count; ++i) {
        if (near(WorkflowNodeMetrics::PortCentre(card, side, i, count)))
          return WorkflowPortRef{step.Id, side, i};
      }
    }
  }
  return std::nullopt;
}

std::shared_ptr<WorkflowGraphNode> WorkflowCanvas::NodeAt(Point content) const {
  for (auto it = graph_.Nodes.rbegin(); it != graph_.Nodes.rend(); ++it)
    if (WorkflowNodeMetrics::RectOf(**it).Contains(content.X, content.Y)) return *it;
  return nullptr;
}

// The tolerance follows the zoom as in PortAt: 6 pixels are 12 units at zoom 0.5. Unlike steps,
// connections are searched from the front, and the first one close enough is taken, even if a
// later one lies closer.
std::shared_ptr<WorkflowGraphEdge> WorkflowCanvas::EdgeAt(Point content) {
  const float tolerance = kEdgePickPixels / std::max(Zoom(), 0.01f);
  for (const auto& edge : graph_.Edges)
    if (WorkflowNodeMetrics::DistanceToPolyline(Polyline(*edge), content) <= tolerance) return edge;
  return nullptr;
}

// An additive press adds the id or, if it is already selected, takes it out, and leaves the other
// list alone; a plain one makes it the whole selection. It works on copies, because SetSelection
// compares the new lists with the members to see whether anything changed.
void WorkflowCanvas::Toggle(const std::string& id, bool isStep, bool additive) {
  std::vector<std::string> nodes = selectedNodeIds_;
  std::vector<std::string> edges = selectedEdgeIds_;
  if (additive) {
    auto& list = isStep ? nodes : edges;
    const auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end())
      list.erase(found);
    else
      list.push_back(id);
  } else {
    nodes.clear();
    edges.clear();
    (isStep ? nodes : edges).push_back(id);
  }
  SetSelection(WorkflowSelection{.NodeIds = std::move(nodes), .EdgeIds = std::move(edges)});
}

// Remembers where each selected step stood at the press. It runs after the press has updated the
// selection, so a card just pressed moves along and one just taken out does not.
void WorkflowCanvas::BeginMove() {
  moveOrigins_.clear();
  for (const auto& id : selectedNodeIds_)
    if (const auto step = graph_.Node(id)) moveOrigins_.emplace_back(id, Point{step->X, step->Y});
}

bool WorkflowCanvas::OnContentPointerDown(const tirsane::PointerEvent& e, Point content) {
  CheckDrawThread();
  // Only the left button edits: a right press keeps the selection whole for the context menu that
  // follows its release, whose Cut and Delete act on every selected step.
  if (gesture_ == Gesture::KeyConnecting) EndKeyConnect(false);
  if (e.Button != tirsane::PointerButton::Left) return false;
  pressPoint_ = content;
  moved_ = false;
  const bool additive = IsAdditive(e.Modifiers);

  // Ports come before cards: they belong to the card and their pick radius can reach over it, so
  // testing the card first would turn a connection into a move. A press on an input port is not
  // taken here and goes on to the card test.
  if (const auto port = PortAt(content); port && port->Side == WorkflowPortSide::Out) {
    gesture_ = Gesture::Connecting;
    BeginConnect(*port);
    // Set at the press, so a release without any move is judged at this point and not at one left
    // from an earlier gesture.
    looseEnd_ = content;
    return true;
  }
  if (const auto step = NodeAt(content)) {
    if (additive)
      Toggle(step->Id, true, true);
    else if (!IsNodeSelected(step->Id))
      Toggle(step->Id, true, false);
    gesture_ = Gesture::Moving;
    // A plain press on a card that is already selected keeps the whole selection, so that a group
    // can be dragged by any of its cards. The card is noted here, and a release without a drag
    // then narrows the selection to it.
    pendingSingle_ = additive ? std::nullopt : std::optional<std::string>(step->Id);
    BeginMove();
    return true;
  }
  if (const auto edge = EdgeAt(content)) {
    Toggle(edge->Id, false, additive);
    gesture_ = Gesture::None;
    return true;
  }
  gesture_ = Gesture::None;
  return false;
}

void WorkflowCanvas::OnContentPointerMove(const tirsane::PointerEvent&, Point content) {
  CheckDrawThread();
  if (gesture_ == Gesture::Moving) {
    const float dx = content.X - pressPoint_.X;
    const float dy = content.Y - pressPoint_.Y;
    // The threshold is in screen pixels, so the content distance is multiplied by the zoom: 8
    // units at zoom 0.5 are 4 pixels, which is above 3 and a drag. Once set, moved_ stays set
    // until the next press, so dragging back to the start still counts as a move.
    if ((std::fabs(dx) + std::fabs(dy)) * Zoom() > kDragThreshold) moved_ = true;
    // The loop below reads step positions and connection lists from the cells, so they have to be
    // up to date with the graph first.
    EnsureGrid();
    for (const auto& [id, origin] : moveOrigins_) {
      const auto at = StepIndexOf(id);
      if (!at) continue;
      WorkflowGraphNode& step = *graph_.Nodes[*at];
      // Reckoned from the position at the press each time. Adding each small pointer move to an
      // already snapped position could round it away again, and a slow drag would never leave its
      // spot.
      step.X = Snap(origin.X + dx);
      step.Y = Snap(origin.Y + dy);
      // The moved card and its connections take their new cells; nothing else of the graph is visited.
      GridStep(*at);
      for (const std::uint32_t edge : cells_.EdgesOfStep[*at]) GridEdge(edge);
    }
  } else if (gesture_ == Gesture::Connecting) {
    looseEnd_ = content;
  }
}

void WorkflowCanvas::OnContentPointerUp(const tirsane::PointerEvent&, Point) {
  CheckDrawThread();
  // The gesture is cleared before any event goes out, so a listener that starts something new does
  // not have it overwritten. A whole drag raises one Edited here, however many moves it took.
  const Gesture gesture = gesture_;
  gesture_ = Gesture::None;
  if (gesture == Gesture::Moving) {
    if (moved_) {
      const auto count = moveOrigins_.size();
      Edited.Invoke(
          WorkflowEdit{.Kind = WorkflowEditKind::MoveNodes,
                       .CoalesceKey = "move",
                       .Summary = count == 1 ? "Move 1 step" : "Move " + std::to_string(count) + " steps"});
    } else if (pendingSingle_) {
      SetSelection(WorkflowSelection{.NodeIds = {*pendingSingle_}, .EdgeIds = {}});
    }
    pendingSingle_.reset();
  } else if (gesture == Gesture::Connecting) {
    CommitConnect();
  }
}

void WorkflowCanvas::BeginConnect(const WorkflowPortRef& from) {
  connectStart_ = from;
  connectTargets_ = graph_.TargetsFrom(from);
}

// Hands the start to the caller and leaves the member empty, so a connection can be ended just
// once; a second call returns none.
std::optional<WorkflowPortRef> WorkflowCanvas::EndConnect() {
  connectTargets_.reset();
  return std::exchange(connectStart_, std::nullopt);
}

void WorkflowCanvas::CommitConnect() {
  const auto start = EndConnect();
  if (!start) return;
  // The end is sought at looseEnd_, the last point the pointer was moved to. A release over no
  // port, or over one the graph does not accept, drops the connection without an edit.
  const auto end = PortAt(looseEnd_);
  if (!end || !graph_.CanConnect(*start, *end)) return;
  Connect(*start, *end);
}

// Does not check the connection itself: both callers ask CanConnect first. The edit's CoalesceKey
// is the new id, so two connections drawn one after the other carry different keys, while moves
// and deletes share "move" and "delete".
void WorkflowCanvas::Connect(const WorkflowPortRef& from, const WorkflowPortRef& to) {
  auto edge = std::make_shared<WorkflowGraphEdge>();
  edge->Id = NewDesignerId('e');
  edge->From = from;
  edge->To = to;
  graph_.Edges.push_back(edge);
  // The cells can be extended only if they cover exactly the connections there were before this
  // one, such as 5 gridded when the list now holds 6. Otherwise they are marked stale instead.
  if (!gridStale_ && cells_.GriddedEdges.size() + 1 == graph_.Edges.size())
    AttachEdge(static_cast<std::uint32_t>(graph_.Edges.size() - 1));
  else
    gridStale_ = true;
  SetSelection(WorkflowSelection{.NodeIds = {}, .EdgeIds = {edge->Id}});
  Edited.Invoke(WorkflowEdit{
      .Kind = WorkflowEditKind::Connect, .CoalesceKey = edge->Id, .Summary = "Connect two steps"});
}

// Returns the wanted point if a card fits there, or else the first free place on rings of
// card-sized cells around it. If 8 rings hold no room, it returns the wanted point after all and
// the card overlaps another. The height counts at least 1 port, for the single input AddNode gives
// a step.
Point WorkflowCanvas::RoomNear(Point content, std::int32_t outPorts, bool onward) const {
  constexpr float Gap = 20;
  constexpr int Rings = 8;
  const float width = WorkflowNodeMetrics::CardWidth + Gap;
  const float height = WorkflowNodeMetrics::HeightFor(std::max(1, outPorts)) + Gap;
  auto free = [&](Point at) {
    // Tested where the card will really stand, as AddNode snaps the point it gets back. The margin
    // of 10 on each side is compared strictly, so a card exactly 10 away still leaves the place
    // free.
    const Rect card = WorkflowNodeMetrics::RectOf({Snap(at.X), Snap(at.Y)}, 1, outPorts);
    const Rect kept{card.Left - Gap / 2, card.Top - Gap / 2, card.Right + Gap / 2, card.Bottom + Gap / 2};
    return std::none_of(graph_.Nodes.begin(), graph_.Nodes.end(), [&](const auto& node) {
      const Rect other = WorkflowNodeMetrics::RectOf(*node);
      return kept.Left < other.Right && other.Left < kept.Right && kept.Top < other.Bottom &&
             other.Top < kept.Bottom;
    });
  };
  if (free(content)) return content;
  // Below first, then to the right: a graph reads left to right, so a new step beside its
  // neighbour's column is where a user looks for it. A step added onward from another stays right of
  // it: under it or to its left, the connection from its output would loop back round it.
  for (int pass = onward ? 0 : 1; pass < 2; ++pass)
    for (int ring = 1; ring <= Rings; ++ring)
      for (int dx = 0; dx <= ring; ++dx)
        for (int sign : {1, -1})
          for (const Point cell : {Point{static_cast<float>(dx), static_cast<float>(sign * ring)},
                                   Point{static_cast<float>(sign * ring), static_cast<float>(dx)}}) {
            // On the first ring the order is below, right, above, left, then the diagonals. The
            // first pass, made only for a step added onward, skips cells with a negative X; the
            // second accepts them all, so the left is a last resort.
            const Point at{content.X + cell.X * width, content.Y + cell.Y * height};
            if ((pass == 1 || cell.X >= 0) && free(at)) return at;
          }
  return content;
}

std::shared_ptr<WorkflowGraphNode> WorkflowCanvas::AddNode(WorkflowStepKind kind, Point content,
                                                           const WorkflowGraphNode* copyOf, bool findRoom,
                                                           bool onward) {
  const PaletteEntry& entry = EntryOf(kind);
  auto step = std::make_shared<WorkflowGraphNode>();
  step->Id = NewDesignerId('n');
  step->Kind = kind;
  step->Title = std::string(entry.DefaultTitle);
  step->InPortCount = 1;
  step->OutPortCount = kind == WorkflowStepKind::Output ? 0 : kind == WorkflowStepKind::Approval ? 2 : 1;
  // Set before the position is chosen, because RoomNear needs the number of outputs to know how
  // high the card will be.
  if (copyOf) step->OutPortCount = copyOf->OutPortCount;
  const Point at = findRoom ? RoomNear(content, step->OutPortCount, onward) : content;
  step->X = Snap(at.X);
  step->Y = Snap(at.Y);
  // A run begins at the start step and nothing else marks one: while the graph has none (a blank
  // workflow, or its start was deleted), the step added becomes it.
  step->IsStart =
      std::none_of(graph_.Nodes.begin(), graph_.Nodes.end(), [](const auto& node) { return node->IsStart; });
  // The id, the position and the start mark stay the new step's own: a copy of the start step,
  // made while that step is in the graph, is not a second start.
  if (copyOf) {
    step->Title = copyOf->Title;
    step->Detail = copyOf->Detail;
    step->OutPortCount = copyOf->OutPortCount;
  }
  graph_.Nodes.push_back(step);
  const auto added = static_cast<std::uint32_t>(graph_.Nodes.size() - 1);
  // Found at once by a connection drawn to it within the same frame.
  cells_.StepIndex.try_emplace(step->Id, added);
  // The new step can be added to the cells only if they hold all the steps before it. Its entry
  // and its empty list of connections go in before GridStep is called for that index. The cells
  // keep a bare pointer, while graph_.Nodes owns the step.
  if (!gridStale_ && cells_.GriddedSteps.size() == added) {
    cells_.GriddedSteps.push_back(step.get());
    cells_.EdgesOfStep.emplace_back();
    GridStep(added);
  } else {
    gridStale_ = true;
  }
  SetSelection(WorkflowSelection{.NodeIds = {step->Id}, .EdgeIds = {}});
  // A step a menu places (beside another, or where room was found) can land past the view's edge: the
  // view follows it there, so what was added is seen and its menu reached.
  if (findRoom) {
    const Rect card = WorkflowNodeMetrics::RectOf(*step);
    const Point first = ToScreen({card.Left, card.Top});
    const Point last = ToScreen({card.Right, card.Bottom});
    const Rect view = Viewport();
    if (view.Width() > 1 && view.Height() > 1 &&
        (first.X < view.Left || first.Y < view.Top || last.X > view.Right || last.Y > view.Bottom))
      ZoomPanSurface::CenterOn({card.MidX(), card.MidY()});
  }
  Edited.Invoke(WorkflowEdit{.Kind = WorkflowEditKind::AddNode,
                             .CoalesceKey = step->Id,
                             .Summary = "Add " + std::string(entry.DefaultTitle)});
  return step;
}

void WorkflowCanvas::PasteAt(Point content) {
  // The clipboard holds the step object itself: a paste reads what it holds now.
  if (const auto copied = clipboard_) AddNode(copied->Kind, content, copied.get(), true);
}

// Placed 24 units right of and below the original, before snapping, without a search for room, so
// the copy overlaps it. The reference stays good while the graph's list grows, as the list holds
// pointers to the steps and not the steps themselves.
void WorkflowCanvas::Duplicate(const WorkflowGraphNode& step) {
  AddNode(step.Kind, {step.X + 24, step.Y + 24}, &step);
}

// Gives "Delete 2 steps and 1 connection" for 2 and 1, "Delete 1 step" for 1 and 0, and "Delete 3
// connections" for 0 and 3.
std::string WorkflowCanvas::DeleteSummary(int steps, int connections) {
  auto count = [](int n, const char* one, const char* many) {
    return n == 1 ? std::string("1 ") + one : std::to_string(n) + " " + many;
  };
  if (steps == 0) return "Delete " + count(connections, "connection", "connections");
  std::string summary = "Delete " + count(steps, "step", "steps");
  if (connections > 0) summary += " and " + count(connections, "connection", "connections");
  return summary;
}

// Removes the selected connections, the selected steps and each connection that touches such a
// step. Deleting one step with two connections thus gives n = 1 and m = 2, though only the step
// was selected. If none of the selected ids is in the graph, it answers false and raises no event.
bool WorkflowCanvas::DeleteSelection() {
  if (selectedNodeIds_.empty() && selectedEdgeIds_.empty()) return false;
  const IdSet steps(selectedNodeIds_);
  const IdSet connections(selectedEdgeIds_);
  auto removesEdge = [&](const std::shared_ptr<WorkflowGraphEdge>& edge) {
    return connections.Contains(edge->Id) || steps.Contains(edge->From.NodeId) ||
           steps.Contains(edge->To.NodeId);
  };
  auto removesStep = [&](const std::shared_ptr<WorkflowGraphNode>& step) { return steps.Contains(step->Id); };
  // The positions are gathered before anything is erased, since CloseGrid is given the indexes as
  // they were in the full lists.
  std::vector<std::uint32_t> goneEdges;
  std::vector<std::uint32_t> goneSteps;
  for (std::uint32_t i = 0; i < graph_.Edges.size(); ++i)
    if (removesEdge(graph_.Edges[i])) goneEdges.push_back(i);
  for (std::uint32_t i = 0; i < graph_.Nodes.size(); ++i)
    if (removesStep(graph_.Nodes[i])) goneSteps.push_back(i);
  const auto m = static_cast<int>(std::erase_if(graph_.Edges, removesEdge));
  const auto n = static_cast<int>(std::erase_if(graph_.Nodes, removesStep));
  if (n + m == 0) return false;
  CloseGrid(goneSteps, goneEdges);
  ClearSelection();
  Edited.Invoke(WorkflowEdit{
      .Kind = WorkflowEditKind::Delete, .CoalesceKey = "delete", .Summary = DeleteSummary(n, m)});
  return true;
}

// Replaces the selection with what the rectangle catches. A card counts as soon as it overlaps,
// though not if it just touches the edge; a connection counts when one of its polyline's points
// lies inside.
void WorkflowCanvas::OnMarqueeCommitted(const Rect& content) {
  CheckDrawThread();
  std::vector<std::string> nodes;
  for (const auto& step : graph_.Nodes) {
    const Rect card = WorkflowNodeMetrics::RectOf(*step);
    if (content.Right > card.Left && content.Left < card.Right && content.Bottom > card.Top &&
        content.Top < card.Bottom)
      nodes.push_back(step->Id);
  }
  std::vector<std::string> edges;
  for (const auto& edge : graph_.Edges) {
    const auto& points = Polyline(*edge);
    if (std::any_of(points.begin(), points.end(), [&](Point p) { return content.Contains(p.X, p.Y); }))
      edges.push_back(edge->Id);
  }
  SetSelection(WorkflowSelection{.NodeIds = std::move(nodes), .EdgeIds = std::move(edges)});
}

bool WorkflowCanvas::OnContextRequested(const tirsane::PointerEvent& e) {
  tirsane::UiScene* scene = Scene();
  if (!scene) return false;
  const Point content = ToContent(e.Position);
  std::vector<std::shared_ptr<tirsane::MenuItem>> items;
  if (const auto step = NodeAt(content)) {
    // A card outside the selection is selected before its menu opens, because Cut and "Delete
    // node" act on the selection. A card already selected keeps the others selected with it.
    if (!IsNodeSelected(step->Id)) SetSelection(WorkflowSelection{.NodeIds = {step->Id}, .EdgeIds = {}});
    items = NodeMenu(step);
  } else {
    items = CanvasMenu(content);
  }
  scene->OpenContextMenu(items, e.Position);
  return true;
}

// Opens the menu of the first selected step, or the canvas menu at the middle of the view when
// there is none. Without a scene or any room it answers false.
bool WorkflowCanvas::OnContextKey() {
  tirsane::UiScene* scene = Scene();
  if (!scene || Bounds().IsEmpty()) return false;
  const Rect view = Bounds();
  std::shared_ptr<WorkflowGraphNode> step;
  if (!selectedNodeIds_.empty())
    for (const auto& node : graph_.Nodes)
      if (node->Id == selectedNodeIds_.front()) step = node;
  if (!step) {
    const Point at{view.MidX(), view.MidY()};
    scene->OpenContextMenu(CanvasMenu(ToContent(at)), at);
    return true;
  }
  const Rect card = WorkflowNodeMetrics::RectOf(*step);
  const Point centre = ToScreen({card.MidX(), card.MidY()});
  // A card panned out of view still gets its menu, at the nearest point of the view.
  const Point at{std::clamp(centre.X, view.Left, view.Right - 1),
                 std::clamp(centre.Y, view.Top, view.Bottom - 1)};
  std::vector<std::shared_ptr<tirsane::MenuItem>> items = NodeMenu(step);
  // New steps chosen from this menu go 40 units right of the card and are placed onward: for a
  // card whose right edge is at 300, the search starts at X 340.
  std::vector<std::shared_ptr<tirsane::MenuItem>> canvas = CanvasMenu({card.Right + 40, card.Top}, true);
  // Takes the first item of the canvas menu, which is "Add node"; CanvasMenu has to keep it first.
  items.insert(items.begin(), {canvas.front(), tirsane::MenuItem::Separator()});
  scene->OpenContextMenu(items, at);
  return true;
}

// The point and besideStep are captured when the menu is built, so a step lands where the menu was
// asked for even if the view has moved since. shared_from_this requires the canvas to be owned by
// a shared pointer.
std::vector<std::shared_ptr<tirsane::MenuItem>> WorkflowCanvas::CanvasMenu(Point content, bool besideStep) {
  // Menu handlers hold the canvas weakly: a menu can outlive the page that opened it.
  std::weak_ptr<WorkflowCanvas> self = std::static_pointer_cast<WorkflowCanvas>(shared_from_this());
  auto add = std::make_shared<tirsane::MenuItem>("Add node");
  for (const PaletteEntry& entry : kPalette) {
    auto item = std::make_shared<tirsane::MenuItem>(std::string(entry.Caption));
    item->ShortcutText = std::string(entry.Description);
    item->Clicked.Subscribe([self, kind = entry.Kind, content, besideStep] {
      if (auto canvas = self.lock()) canvas->AddNode(kind, content, nullptr, true, besideStep);
    });
    add->Items.push_back(std::move(item));
  }
  auto paste = std::make_shared<tirsane::MenuItem>("Paste");
  // Decided as the menu is built; PasteAt checks the clipboard again when clicked.
  paste->IsEnabled = clipboard_ != nullptr;
  paste->Clicked.Subscribe([self, content] {
    if (auto canvas = self.lock()) canvas->PasteAt(content);
  });
  auto fit = std::make_shared<tirsane::MenuItem>("Zoom to fit");
  fit->Clicked.Subscribe([self] {
    if (auto canvas = self.lock()) canvas->KeepFit(80);
  });
  return {add, paste, tirsane::MenuItem::Separator(), fit};
}

// The Cut, Copy and Duplicate handlers share ownership of the step, so it stays valid if it leaves
// the graph while the menu is open.
std::vector<std::shared_ptr<tirsane::MenuItem>> WorkflowCanvas::NodeMenu(
    const std::shared_ptr<WorkflowGraphNode>& step) {
  std::weak_ptr<WorkflowCanvas> self = std::static_pointer_cast<WorkflowCanvas>(shared_from_this());
  auto cut = std::make_shared<tirsane::MenuItem>("Cut");
  cut->Clicked.Subscribe([self, step] {
    if (auto canvas = self.lock()) {
      canvas->clipboard_ = step;
      canvas->DeleteSelection();
    }
  });
  auto copy = std::make_shared<tirsane::MenuItem>("Copy");
  copy->Clicked.Subscribe([self, step] {
    if (auto canvas = self.lock()) canvas->clipboard_ = step;
  });
  auto duplicate = std::make_shared<tirsane::MenuItem>("Duplicate");
  duplicate->Clicked.Subscribe([self, step] {
    if (auto canvas = self.lock()) canvas->Duplicate(*step);
  });
  auto remove = std::make_shared<tirsane::MenuItem>("Delete node");
  // Counts connections on either side of this step, for the hint beside "Delete node". One that
  // both leaves and enters it counts once.
  const auto attached = std::count_if(graph_.Edges.begin(), graph_.Edges.end(), [&](const auto& edge) {
    return edge->From.NodeId == step->Id || edge->To.NodeId == step->Id;
  });
  std::vector<std::shared_ptr<tirsane::MenuItem>> joins = ConnectItems(step);
  if (attached == 1)
    remove->ShortcutText = "removes 1 connection";
  else if (attached > 1)
    remove->ShortcutText = "removes " + std::to_string(attached) + " connections";
  remove->TextColor = tirsane::Theme::Current()->Colors.StatusFail;
  remove->Clicked.Subscribe([self] {
    if (auto canvas = self.lock()) canvas->DeleteSelection();
  });
  std::vector<std::shared_ptr<tirsane::MenuItem>> items{cut, copy, duplicate, tirsane::MenuItem::Separator()};
  items.insert(items.end(), joins.begin(), joins.end());
  if (!joins.empty()) items.push_back(tirsane::MenuItem::Separator());
  items.push_back(remove);
  return items;
}

// "Connect to…" for each output (one per output when a step has several), and "Remove connection"
// naming each connection the step has: the keyboard's way to join steps and to part them.
std::vector<std::shared_ptr<tirsane::MenuItem>> WorkflowCanvas::ConnectItems(
    const std::shared_ptr<WorkflowGraphNode>& step) {
  std::weak_ptr<WorkflowCanvas> self = std::static_pointer_cast<WorkflowCanvas>(shared_from_this());
  std::vector<std::shared_ptr<tirsane::MenuItem>> items;
  const std::int32_t outputs = WorkflowOrderBound::Shown(step->OutPortCount);
  for (std::int32_t i = 0; i < outputs; ++i) {
    const WorkflowPortRef from{step->Id, WorkflowPortSide::Out, i};
    auto connect = std::make_shared<tirsane::MenuItem>(
        outputs == 1 ? std::string("Connect to\u2026")
                     : "Connect output " + std::to_string(i + 1) + " to\u2026");
    // Says whether a target exists as the menu opens. BeginKeyConnect looks again on the click and
    // does nothing if none is left. Outputs are numbered from 1 in the text but from 0 in the
    // port, so "Connect output 2" starts at port 1.
    connect->IsEnabled = !KeyTargets(from).empty();
    connect->ShortcutText = connect->IsEnabled ? "arrows pick, Enter connects" : "no step can follow";
    connect->Clicked.Subscribe([self, from] {
      if (auto canvas = self.lock()) canvas->BeginKeyConnect(from);
    });
    items.push_back(std::move(connect));
  }
  auto removeJoin = std::make_shared<tirsane::MenuItem>("Remove connection");
  for (const auto& edge : graph_.Edges) {
    if (edge->From.NodeId != step->Id && edge->To.NodeId != step->Id) continue;
    const auto from = graph_.Node(edge->From.NodeId);
    const auto to = graph_.Node(edge->To.NodeId);
    // An end whose step is not in the graph is named by its id instead of a title, so the
    // connection can still be picked and removed.
    auto item = std::make_shared<tirsane::MenuItem>((from ? from->Title : edge->From.NodeId) + " \u2192 " +
                                                    (to ? to->Title : edge->To.NodeId));
    item->Clicked.Subscribe([self, id = edge->Id] {
      if (auto canvas = self.lock()) canvas->RemoveConnection(id);
    });
    removeJoin->Items.push_back(std::move(item));
  }
  // Added only when the step has a connection, so no empty submenu appears.
  if (!removeJoin->Items.empty()) items.push_back(std::move(removeJoin));
  return items;
}

}  // namespace modules::chat
