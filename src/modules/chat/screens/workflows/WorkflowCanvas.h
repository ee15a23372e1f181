#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "modules/chat/contracts/WorkflowEdit.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/contracts/WorkflowSelection.h"
#include "modules/chat/screens/workflows/WorkflowCanvasGrid.h"
#include "tirsane/controls/ZoomPanSurface.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Point.h"

namespace tirsane {
struct ColorTokens;
class MenuItem;
}  // namespace tirsane

namespace modules::chat {

// The workflow designer's editing surface: one graph on a zoomable, pannable plane. The user adds,
// moves, connects, selects, copies and deletes steps with the mouse, the keyboard and context menus;
// the canvas changes the graph in place, then reports each change as an edit and each new selection.
// It stores and validates nothing. Interface thread only, except PostRunState and PostRunReset.
class WorkflowCanvas : public tirsane::ZoomPanSurface {
 public:
  // One row of the "Add node" menu and of a step's badge.
  struct PaletteEntry {
    WorkflowStepKind Kind;
    std::string_view Caption;
    std::string_view Description;
    std::string_view DefaultTitle;
    std::string_view Badge;
    std::int32_t OutPorts;
  };

  // Text is drawn on cards and connections from this zoom.
  static constexpr float LabelsFromZoom = 0.55f;
  // Below it and from this one a card still shows its title, as large on screen as at LabelsFromZoom,
  // so that a graph fitted whole into a small view still names its steps.
  static constexpr float TitlesFromZoom = 0.3f;

  WorkflowCanvas();

  // The nine kinds in menu order.
  static std::span<const PaletteEntry> Palette();
  // Kinds outside the palette take the Output row's title and badge.
  static std::string_view DefaultTitle(WorkflowStepKind kind);
  static std::string_view KindLabel(WorkflowStepKind kind);
  static tirsane::gfx::Color RunBorder(WorkflowRunState state, const tirsane::ColorTokens& colors);
  // The text when it fits the width, else its longest prefix that fits with "…", else "…" alone.
  static std::string Ellipsize(std::string_view text, const tirsane::gfx::Font& font, float width);

  // What a card shows under its title; none draws the step's own detail.
  using DetailText = std::function<std::optional<std::string>(const WorkflowGraphNode&)>;
  void SetDetailText(DetailText value) { Assign(detailText_, std::move(value)); }
  // The detail as the card draws it.
  std::optional<std::string> ShownDetail(const WorkflowGraphNode& step) const;

  WorkflowGraph& Graph() {
    CheckDrawThread();
    return graph_;
  }
  const WorkflowGraph& Graph() const { return graph_; }
  // Changes nothing else: whoever replaces the graph clears the selection. Raises GraphReplaced.
  void SetGraph(WorkflowGraph graph);

  // Where a graph's cards and connections lie, and its steps by id. Drawing goes through the grids: a
  // frame of a large workflow visits what is near the view, each entry checked against the step or
  // connection it was made for.
  struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
  };
  struct Cells {
    WorkflowCanvasGrid Steps;
    WorkflowCanvasGrid Edges;
    std::vector<const WorkflowGraphNode*> GriddedSteps;
    std::vector<const WorkflowGraphEdge*> GriddedEdges;
    // The connections that start or end at each step, by position: what a move places again.
    std::vector<std::vector<std::uint32_t>> EdgesOfStep;
    // Ids to positions in the graph's steps. The canvas's graph is also changed from outside (Graph()),
    // so an entry is checked against the step it names, and the index is made again on a stale entry or
    // a miss, a miss at most once per frame (a connection whose end names no step misses every frame).
    std::unordered_map<std::string, std::uint32_t, IdHash, std::equal_to<>> StepIndex;
    float ChipSize = 0;
  };
  // The size the theme shown draws conditions at, which the cells of connections depend on.
  static float ChipSize();
  // The cells of a graph, made of it and the chip size alone: any thread may make them, for a graph the
  // canvas is to take with them (an undo's, read off the frame), so that its frame need not.
  static Cells CellsOf(const WorkflowGraph& graph, float chipSize);
  // SetGraph with the cells made of that graph; cells made at another chip size are made again.
  void SetGraph(WorkflowGraph graph, Cells cells);
  const std::vector<std::string>& SelectedNodeIds() const { return selectedNodeIds_; }
  const std::vector<std::string>& SelectedEdgeIds() const { return selectedEdgeIds_; }
  // The step last cut or copied (the object itself), or null.
  const std::shared_ptr<WorkflowGraphNode>& Clipboard() const { return clipboard_; }
  // Raises SelectionChanged only when the ids differ in content or order; duplicates are dropped.
  void SetSelection(const WorkflowSelection& selection);
  // Pans the step's card centre to the view's centre; nothing for an unknown id.
  void CenterOn(std::string_view stepId);
  using ZoomPanSurface::CenterOn;
  bool LabelsVisible() const { return Zoom() >= LabelsFromZoom; }
  bool TitlesVisible() const { return Zoom() >= TitlesFromZoom; }
  // Fits the whole graph into view and fits it again whenever the view is resized, until the view is
  // panned or zoomed.
  void KeepFit(float padding);
  bool KeepsFit() const { return keepsFit_; }

  // From any thread; applied at the next layout, in posting order.
  void PostRunState(std::string stepId, WorkflowRunState state);
  // From any thread: every step Idle at the next layout, before what is posted after it.
  void PostRunReset();
  // From any thread, once a run has ended however it ended: a step still Running or Waiting goes back to
  // Idle at the next layout, so a stopped run leaves no step looking busy.
  void PostRunEnded();

  base::Event<WorkflowSelection> SelectionChanged;
  // Raised once the graph holds the whole change.
  base::Event<WorkflowEdit> Edited;
  // Raised once SetGraph has put another graph in place (an open, an undo, a draft brought back).
  base::Event<> GraphReplaced;

  void Layout() override;
  void Draw(tirsane::gfx::Canvas& canvas) override;
  // Delete and Backspace remove the selection. The arrows select the next or the previous step; while a
  // connection is drawn by keys (the step menu's "Connect to…") they pick its target instead, Enter or
  // Space connects and Escape drops it.
  bool OnKeyDown(const tirsane::KeyEvent& e) override;
  void OnFocusLost() override;
  // Starts drawing a connection from the port to the nearest step it can join; false when none can.
  bool BeginKeyConnect(const WorkflowPortRef& from);
  bool IsConnectingByKeys() const { return gesture_ == Gesture::KeyConnecting; }
  bool OnContextRequested(const tirsane::PointerEvent& e) override;
  // The menu key and Shift+F10: the selected step's menu at its card, with "Add node" placing the new
  // step beside it; with no step selected, the canvas's menu at the canvas's centre.
  bool OnContextKey() override;
  tirsane::gfx::Rect ContentBounds() const override;
  bool OnContentPointerDown(const tirsane::PointerEvent& e, tirsane::gfx::Point content) override;
  void OnContentPointerMove(const tirsane::PointerEvent& e, tirsane::gfx::Point content) override;
  void OnContentPointerUp(const tirsane::PointerEvent& e, tirsane::gfx::Point content) override;
  void OnMarqueeCommitted(const tirsane::gfx::Rect& content) override;
  void ClearSelection() override;
  void DrawContent(tirsane::gfx::Canvas& canvas) override;

 private:
  friend class WorkflowCanvasTestApi;

  enum class Gesture { None, Moving, Connecting, KeyConnecting };
  static constexpr float ConditionTextSize = 9.5f;

  struct CachedPolyline {
    tirsane::gfx::Point Start;
    tirsane::gfx::Point End;
    std::vector<tirsane::gfx::Point> Points;
  };

  // A queued run state; no id is the reset marker (every step Idle) or, with Ended, the end marker.
  struct RunStateChange {
    std::optional<std::string> StepId;
    WorkflowRunState State = WorkflowRunState::Idle;
    bool Ended = false;
  };

  std::optional<WorkflowPortRef> PortAt(tirsane::gfx::Point content) const;
  std::shared_ptr<WorkflowGraphNode> NodeAt(tirsane::gfx::Point content) const;
  std::shared_ptr<WorkflowGraphEdge> EdgeAt(tirsane::gfx::Point content);
  const std::vector<tirsane::gfx::Point>& Polyline(const WorkflowGraphEdge& edge);
  // The graph's step of an id, as WorkflowGraph::Node finds it, through an index of positions: every
  // connection is drawn from its two ends each frame, and a scan of the steps per end made a frame of
  // a large workflow cost steps x connections.
  WorkflowGraphNode* StepById(std::string_view id);
  std::optional<std::uint32_t> StepIndexOf(std::string_view id);
  // The cells of the steps and connections, made again after a change the canvas did not make itself
  // (another graph, steps added or removed from outside) and kept in step with its own moves.
  void EnsureGrid();
  void Regrid();
  // After a deletion removed the steps and connections at these positions (ascending): what follows them
  // is numbered down, and nothing is placed again.
  void CloseGrid(const std::vector<std::uint32_t>& steps, const std::vector<std::uint32_t>& edges);
  static tirsane::gfx::Rect StepBox(const WorkflowGraphNode& step);
  static tirsane::gfx::Rect EdgeBox(const WorkflowGraphEdge& edge, tirsane::gfx::Point start,
                                    tirsane::gfx::Point end, float chipSize);
  void GridStep(std::uint32_t index);
  void GridEdge(std::uint32_t index);
  void GridEdge(std::uint32_t index, const WorkflowGraphNode* from, const WorkflowGraphNode* to);
  static void PlaceStep(Cells& cells, const WorkflowGraph& graph, std::uint32_t index);
  static void PlaceEdge(Cells& cells, const WorkflowGraph& graph, std::uint32_t index,
                        const WorkflowGraphNode* from, const WorkflowGraphNode* to);
  // Places a connection the grid has not had, and notes it under both its steps (at those positions).
  void AttachEdge(std::uint32_t index);
  static void AttachEdge(Cells& cells, const WorkflowGraph& graph, std::uint32_t index,
                         std::optional<std::uint32_t> from, std::optional<std::uint32_t> to);
  // `madeHere`: by this thread, whose work the counters count.
  void Adopt(Cells cells, bool madeHere);
  void PutGraph(WorkflowGraph graph, Cells* cells);
  // Whether the entries a query gave still name the graph's own steps and connections.
  bool GriddedAsDrawn(const std::vector<std::uint32_t>& edges, const std::vector<std::uint32_t>& steps) const;
  tirsane::gfx::Point PortCentre(const WorkflowPortRef& port);
  // On the step given, which holds the port; the origin without one.
  static tirsane::gfx::Point PortCentreOf(const WorkflowGraphNode* node, const WorkflowPortRef& port);
  void Toggle(const std::string& id, bool isStep, bool additive);
  void BeginMove();
  void BeginConnect(const WorkflowPortRef& from);
  std::optional<WorkflowPortRef> EndConnect();
  void CommitConnect();
  void Connect(const WorkflowPortRef& from, const WorkflowPortRef& to);
  std::vector<WorkflowPortRef> KeyTargets(const WorkflowPortRef& from) const;
  void PickKeyTarget(std::ptrdiff_t step);
  void EndKeyConnect(bool commit);
  bool SelectNextStep(std::ptrdiff_t step);
  void RemoveConnection(const std::string& id);
  void DrawKeyConnectHint(tirsane::gfx::Canvas& canvas);
  std::shared_ptr<WorkflowGraphNode> AddNode(WorkflowStepKind kind, tirsane::gfx::Point content,
                                             const WorkflowGraphNode* copyOf = nullptr, bool findRoom = false,
                                             bool onward = false);
  // The top left nearest `content` (in rings of card-sized cells) where a card of that many output
  // ports covers no other card; `content` itself when no cell nearby is free. Onward, for a step added
  // beside another, no cell left of `content` is taken while one to its right is free.
  tirsane::gfx::Point RoomNear(tirsane::gfx::Point content, std::int32_t outPorts, bool onward = false) const;
  void PasteAt(tirsane::gfx::Point content);
  void Duplicate(const WorkflowGraphNode& step);
  bool DeleteSelection();
  static std::string DeleteSummary(int steps, int connections);
  // `besideStep`: the menu the keys open on a step, whose Add node goes onward from it.
  std::vector<std::shared_ptr<tirsane::MenuItem>> CanvasMenu(tirsane::gfx::Point content,
                                                             bool besideStep = false);
  std::vector<std::shared_ptr<tirsane::MenuItem>> NodeMenu(const std::shared_ptr<WorkflowGraphNode>& step);
  std::vector<std::shared_ptr<tirsane::MenuItem>> ConnectItems(
      const std::shared_ptr<WorkflowGraphNode>& step);
  void DrainRunStates();
  bool IsNodeSelected(std::string_view id) const;
  bool IsEdgeSelected(std::string_view id) const;

  void DrawEdge(tirsane::gfx::Canvas& canvas, const WorkflowGraphEdge& edge,
                const tirsane::gfx::Rect& visible);
  void DrawArrowhead(tirsane::gfx::Canvas& canvas, const std::vector<tirsane::gfx::Point>& polyline,
                     float length, tirsane::gfx::Color color);
  void DrawConditionChip(tirsane::gfx::Canvas& canvas, const std::vector<tirsane::gfx::Point>& polyline,
                         const std::string& condition, const tirsane::gfx::Rect& visible);
  void DrawNode(tirsane::gfx::Canvas& canvas, const WorkflowGraphNode& step);
  void DrawNodeText(tirsane::gfx::Canvas& canvas, const WorkflowGraphNode& step,
                    const tirsane::gfx::Rect& card);
  void DrawPorts(tirsane::gfx::Canvas& canvas, const WorkflowGraphNode& step, const tirsane::gfx::Rect& card);
  void DrawConnectInFlight(tirsane::gfx::Canvas& canvas, const std::vector<const WorkflowGraphNode*>& drawn);

  WorkflowGraph graph_;
  std::vector<std::string> selectedNodeIds_;
  std::vector<std::string> selectedEdgeIds_;
  std::shared_ptr<WorkflowGraphNode> clipboard_;
  // By the connection itself, which a frame reaches without hashing its id; a graph put in place
  // (an open, an undo) starts the cache afresh.
  std::unordered_map<const WorkflowGraphEdge*, CachedPolyline> polylines_;
  std::uint64_t frameCount_ = 0;
  std::uint64_t indexedInFrame_ = UINT64_MAX;
  Cells cells_;
  bool gridStale_ = true;
  // What the frames have drawn, beside what their culls looked at: the work a frame does.
  struct DrawnCounts {
    std::uint64_t Steps = 0;
    std::uint64_t Connections = 0;
    // Input ports looked at to mark those that would take the connection being drawn.
    std::uint64_t Ports = 0;
    // Port dots drawn on cards.
    std::uint64_t PortDots = 0;
  };
  DrawnCounts drawn_;
  std::vector<std::pair<std::string, tirsane::gfx::Point>> moveOrigins_;
  Gesture gesture_ = Gesture::None;
  tirsane::gfx::Point pressPoint_;
  bool moved_ = false;
  std::optional<std::string> pendingSingle_;
  std::optional<WorkflowPortRef> connectStart_;
  // The ports that would take the connection being drawn, worked out once it begins.
  std::optional<WorkflowGraph::Targets> connectTargets_;
  tirsane::gfx::Point looseEnd_;
  // While connecting by keys: the input ports the start may join, and the one picked.
  std::vector<WorkflowPortRef> keyTargets_;
  std::size_t keyTarget_ = 0;

  bool keepsFit_ = false;
  // Set while the canvas itself moves the view, so that only the user's panning and zooming end KeepFit.
  bool fitting_ = false;
  float keptPadding_ = 0;
  tirsane::gfx::Size fittedSize_;

  std::mutex runStatesLock_;
  std::vector<RunStateChange> runStates_;
  DetailText detailText_;
};

}  // namespace modules::chat
