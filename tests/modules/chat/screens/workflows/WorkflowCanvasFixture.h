#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

// Reaches the canvas's hit tests, menus and polyline cache.
class WorkflowCanvasTestApi {
 public:
  explicit WorkflowCanvasTestApi(WorkflowCanvas& canvas) : canvas_(canvas) {}
  std::optional<WorkflowPortRef> PortAt(tirsane::gfx::Point p) const { return canvas_.PortAt(p); }
  std::shared_ptr<WorkflowGraphEdge> EdgeAt(tirsane::gfx::Point p) const { return canvas_.EdgeAt(p); }
  const std::vector<tirsane::gfx::Point>& Polyline(const std::string& edgeId) const {
    return canvas_.Polyline(*canvas_.Graph().Edge(edgeId));
  }
  std::vector<std::shared_ptr<tirsane::MenuItem>> CanvasMenu(tirsane::gfx::Point p) const {
    return canvas_.CanvasMenu(p);
  }
  std::vector<std::shared_ptr<tirsane::MenuItem>> NodeMenu(const std::string& id) const {
    return canvas_.NodeMenu(canvas_.Graph().Node(id));
  }
  // Steps and connections the frames have looked at to find what they draw.
  std::uint64_t CullVisits() const { return canvas_.cells_.Steps.Visits() + canvas_.cells_.Edges.Visits(); }
  // Steps and connections placed in the grid so far.
  std::uint64_t Placed() const { return canvas_.cells_.Steps.Places() + canvas_.cells_.Edges.Places(); }
  // What the frames so far have drawn, and looked at to find it.
  struct Work {
    std::uint64_t Visits = 0;
    std::uint64_t Steps = 0;
    std::uint64_t Connections = 0;
    std::uint64_t Ports = 0;
    std::uint64_t PortDots = 0;
  };
  Work Done() const {
    return {CullVisits(), canvas_.drawn_.Steps, canvas_.drawn_.Connections, canvas_.drawn_.Ports,
            canvas_.drawn_.PortDots};
  }

 private:
  WorkflowCanvas& canvas_;
};

namespace canvas_test {

// Adds a step titled "Step <id>" with its top left at (x, y).
inline void AddStep(WorkflowGraph& graph, const std::string& id, float x, float y) {
  auto node = std::make_shared<WorkflowGraphNode>();
  node->Id = id;
  node->Title = "Step " + id;
  node->X = x;
  node->Y = y;
  graph.Nodes.push_back(node);
}

// Four steps: a (60, 60) → b (300, 60) → d (540, 60), and c (300, 200) → a. At zoom 1 and no pan a view
// point is the content point. a's ports sit at (60, 87) and (200, 87), b's at (300, 87) and (440, 87),
// c's at (300, 227) and (440, 227); the connection a → b runs straight along y = 87.
inline WorkflowGraph FourSteps() {
  WorkflowGraph graph;
  AddStep(graph, "a", 60, 60);
  AddStep(graph, "b", 300, 60);
  AddStep(graph, "c", 300, 200);
  AddStep(graph, "d", 540, 60);
  auto link = [&](const char* id, const char* from, const char* to) {
    auto edge = std::make_shared<WorkflowGraphEdge>();
    edge->Id = id;
    edge->From = {from, WorkflowPortSide::Out, 0};
    edge->To = {to, WorkflowPortSide::In, 0};
    graph.Edges.push_back(edge);
  };
  link("ab", "a", "b");
  link("bd", "b", "d");
  link("ca", "c", "a");
  return graph;
}

// A canvas filling an 800 × 600 scene, with what it raised.
struct CanvasScene {
  std::shared_ptr<WorkflowCanvas> Canvas = std::make_shared<WorkflowCanvas>();
  tirsane::UiScene Scene;
  std::unique_ptr<tirsane::gfx::Surface> Target = tirsane::gfx::Surface::Create(800, 600);
  std::vector<WorkflowEdit> Edits;
  std::vector<WorkflowSelection> Selections;

  explicit CanvasScene(WorkflowGraph graph = FourSteps(), int width = 800, int height = 600) {
    if (width != 800 || height != 600) Target = tirsane::gfx::Surface::Create(width, height);
    Canvas->SetGraph(std::move(graph));
    Canvas->SetBounds(
        tirsane::gfx::Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
    Canvas->Edited.Subscribe([this](const WorkflowEdit& edit) { Edits.push_back(edit); });
    Canvas->SelectionChanged.Subscribe([this](const WorkflowSelection& s) { Selections.push_back(s); });
    Scene.SetRoot(Canvas);
    Frame();
  }

  void Frame() { Scene.Render(Target->Canvas(), 0.016f); }

  void Press(float x, float y, tirsane::KeyModifiers modifiers = tirsane::KeyModifiers::None,
             tirsane::PointerButton button = tirsane::PointerButton::Left) {
    Scene.PointerMove({x, y});
    Scene.PointerDown({{x, y}, button, modifiers});
  }
  void MoveTo(float x, float y) { Scene.PointerMove({x, y}); }
  void Release(float x, float y, tirsane::PointerButton button = tirsane::PointerButton::Left) {
    Scene.PointerUp({{x, y}, button, tirsane::KeyModifiers::None});
  }
  void Click(float x, float y, tirsane::KeyModifiers modifiers = tirsane::KeyModifiers::None) {
    Press(x, y, modifiers);
    Release(x, y);
  }
  void Drag(float x0, float y0, float x1, float y1,
            tirsane::KeyModifiers modifiers = tirsane::KeyModifiers::None) {
    Press(x0, y0, modifiers);
    MoveTo(x1, y1);
    Release(x1, y1);
  }
  void Key(tirsane::Key key) { Scene.KeyDown({key, tirsane::KeyModifiers::None}); }

  tirsane::gfx::Point At(const std::string& id) const {
    const auto node = Canvas->Graph().Node(id);
    return {node->X, node->Y};
  }
  void Select(std::vector<std::string> nodes, std::vector<std::string> edges = {}) {
    Canvas->SetSelection(WorkflowSelection{.NodeIds = std::move(nodes), .EdgeIds = std::move(edges)});
  }
};

}  // namespace canvas_test
}  // namespace modules::chat
