#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/WorkflowCanvasFixture.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"
#include "modules/chat/workflows/WorkflowShapes.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/gfx/DrawRecorder.h"

namespace modules::chat {
namespace {

using canvas_test::CanvasScene;
using tirsane::gfx::Point;

// What one frame looked at and drew, the text runs included.
struct FrameWork {
  WorkflowCanvasTestApi::Work Done;
  std::size_t Runs = 0;
};

FrameWork MeasureFrame(CanvasScene& s) {
  WorkflowCanvasTestApi api(*s.Canvas);
  const WorkflowCanvasTestApi::Work before = api.Done();
  tirsane::gfx::DrawRecorder recorder;
  s.Target->Canvas().SetRecorder(&recorder);
  s.Frame();
  s.Target->Canvas().SetRecorder(nullptr);
  const WorkflowCanvasTestApi::Work after = api.Done();
  return {{after.Visits - before.Visits, after.Steps - before.Steps, after.Connections - before.Connections,
           after.Ports - before.Ports},
          recorder.Runs().size()};
}

// One frame of the shape in an 800 × 600 view at zoom 1 over its top left corner, or with a connection
// dragged from the output port of the step drawn on top there: on a stack the last step, laid out the
// first.
FrameWork FrameOf(WorkflowGraph graph, bool stacked, bool connecting) {
  CanvasScene s(std::move(graph));
  s.Canvas->SetZoom(1);
  s.Canvas->SetPan({-100, -100});
  s.Frame();
  if (connecting) {
    const auto& nodes = s.Canvas->Graph().Nodes;
    const auto& from = stacked ? *nodes.back() : *nodes.front();
    const Point port = s.Canvas->ToScreen(
        WorkflowNodeMetrics::PortCentre(s.Canvas->Graph(), {from.Id, WorkflowPortSide::Out, 0}));
    s.Press(port.X, port.Y);
    s.MoveTo(500, 420);
    s.Frame();
  }
  return MeasureFrame(s);
}

// A frame draws what is in view: the same view over a document twenty times as large draws as many
// steps, connections, ports and text runs, and looks at about as many, whether the steps are laid out,
// stacked on one spot (each card covering those beneath it) or joined to a connection being drawn.
// Laid out, a ring's every branch ends at its one output, far from the view: those connections span
// the document, and each frame looks at each of them (one box compared) without drawing it.
TEST(WorkflowCanvasBoundsTest, AFrameCostsWhatIsInViewNotTheDocument) {
  using Shape = std::function<WorkflowDocument(std::size_t)>;
  struct Row {
    const char* Name;
    Shape Make;
    bool SpansTheDocument;
  };
  const Row shapes[] = {
      {"chain", workflow_shapes::Chain, false},
      {"ring of fan-outs", workflow_shapes::Ring, true},
      {"nested", workflow_shapes::Nested, false},
  };
  for (const Row& shape : shapes)
    for (const bool stacked : {false, true})
      for (const bool connecting : {false, true}) {
        SCOPED_TRACE(std::string(shape.Name) + (stacked ? ", stacked" : ", laid out") +
                     (connecting ? ", connecting" : ""));
        const auto graphOf = [&](std::size_t steps) {
          WorkflowDocument document = shape.Make(steps);
          return WorkflowDocumentMapper::ToGraph(stacked ? workflow_shapes::Stacked(std::move(document))
                                                         : workflow_shapes::LaidOut(std::move(document)));
        };
        const FrameWork small = FrameOf(graphOf(1000), stacked, connecting);
        const FrameWork large = FrameOf(graphOf(20000), stacked, connecting);
        EXPECT_GT(small.Done.Steps, 0u);
        EXPECT_LE(large.Done.Steps, small.Done.Steps + 2);
        EXPECT_LE(large.Done.Connections, small.Done.Connections + 2);
        EXPECT_LE(large.Done.Ports, small.Done.Ports + 4);
        EXPECT_LE(large.Runs, small.Runs + 6);
        if (stacked || !shape.SpansTheDocument) {
          EXPECT_LE(large.Done.Visits, 2 * small.Done.Visits + 64);
        }
        // About 24 cards fill the view: a few text runs each.
        EXPECT_LT(large.Done.Steps, 80u);
        EXPECT_LT(large.Runs, 300u);
      }
}

// A graph may say a step has any number of ports (a draft or an undo step written before the load
// bounded orders): a card draws, picks and lists at most the outputs a step may have.
TEST(WorkflowCanvasBoundsTest, ACardShowsAndListsABoundedNumberOfPorts) {
  WorkflowGraph graph = canvas_test::FourSteps();
  graph.Nodes[0]->OutPortCount = 100001;
  graph.Nodes[0]->InPortCount = 100001;
  CanvasScene s(std::move(graph));
  WorkflowCanvasTestApi api(*s.Canvas);
  const std::uint64_t before = api.Done().PortDots;
  s.Frame();
  EXPECT_LE(api.Done().PortDots - before, 2u * WorkflowOrderBound::MostOutputs + 8);
  const auto& step = *s.Canvas->Graph().Nodes[0];
  EXPECT_LE(WorkflowNodeMetrics::RectOf(step).Height(),
            WorkflowNodeMetrics::HeightFor(WorkflowOrderBound::MostOutputs));
  std::size_t connects = 0;
  for (const auto& item : api.NodeMenu("a"))
    if (item->Text.rfind("Connect", 0) == 0) ++connects;
  EXPECT_EQ(connects, static_cast<std::size_t>(WorkflowOrderBound::MostOutputs));
}

// A Delete numbers the grid's entries down past what it removed and places nothing again, laid out or
// with every card stacked on one spot (the one drawn on top going); what the next frames draw is what a
// canvas given the same graph afresh draws.
TEST(WorkflowCanvasBoundsTest, ADeletePlacesNoUntouchedStepAgain) {
  for (const bool stacked : {false, true}) {
    SCOPED_TRACE(stacked ? "stacked" : "laid out");
    WorkflowDocument document = workflow_shapes::Chain(2000);
    CanvasScene s(WorkflowDocumentMapper::ToGraph(stacked ? workflow_shapes::Stacked(std::move(document))
                                                          : workflow_shapes::LaidOut(std::move(document))));
    s.Canvas->SetZoom(1);
    s.Canvas->SetPan({-100, -100});
    s.Frame();
    WorkflowCanvasTestApi api(*s.Canvas);
    const std::size_t steps = s.Canvas->Graph().Nodes.size();
    for (const std::size_t at : {std::size_t{1}, std::size_t{0}, std::size_t{1500}}) {
      const auto& nodes = s.Canvas->Graph().Nodes;
      s.Select({(stacked ? nodes[nodes.size() - 1 - at] : nodes[at])->Id});
      const std::uint64_t placed = api.Placed();
      ASSERT_TRUE(s.Canvas->OnKeyDown({tirsane::Key::Delete, tirsane::KeyModifiers::None}));
      const FrameWork after = MeasureFrame(s);
      EXPECT_LE(api.Placed() - placed, 2u);
      CanvasScene fresh(workflows_wiring::GraphCopyOf(s.Canvas->Graph()));
      fresh.Canvas->SetZoom(1);
      fresh.Canvas->SetPan({-100, -100});
      fresh.Frame();
      const FrameWork expected = MeasureFrame(fresh);
      EXPECT_EQ(after.Done.Steps, expected.Done.Steps);
      EXPECT_EQ(after.Done.Connections, expected.Done.Connections);
      EXPECT_EQ(after.Runs, expected.Runs);
    }
    EXPECT_EQ(s.Canvas->Graph().Nodes.size(), steps - 3);
  }
}

// A graph handed over with its cells, made on another thread, is drawn without placing anything on the
// frame, as a canvas that grids it itself draws it; cells made at another condition size are made again.
TEST(WorkflowCanvasBoundsTest, AGraphWithCellsMadeOffTheFramePlacesNothingThere) {
  const auto graph = [] {
    return WorkflowDocumentMapper::ToGraph(workflow_shapes::LaidOut(workflow_shapes::Chain(2000)));
  };
  for (const bool sameSize : {true, false}) {
    SCOPED_TRACE(sameSize ? "same chip size" : "another chip size");
    CanvasScene s(graph());
    s.Canvas->SetZoom(1);
    s.Frame();
    WorkflowCanvasTestApi api(*s.Canvas);
    WorkflowGraph next = graph();
    next.Nodes[3]->X += 300;
    const float chip = WorkflowCanvas::ChipSize() + (sameSize ? 0.0f : 1.0f);
    base::Task<WorkflowCanvas::Cells> making = base::Run([&] { return WorkflowCanvas::CellsOf(next, chip); });
    making.Wait();
    WorkflowCanvas::Cells cells = making.Result();
    const std::uint64_t placed = api.Placed();
    s.Canvas->SetGraph(std::move(next), std::move(cells));
    const FrameWork after = MeasureFrame(s);
    if (sameSize)
      EXPECT_EQ(api.Placed() - placed, 0u);
    else
      EXPECT_GE(api.Placed() - placed, 2000u);
    CanvasScene fresh(workflows_wiring::GraphCopyOf(s.Canvas->Graph()));
    fresh.Canvas->SetZoom(1);
    fresh.Frame();
    const FrameWork expected = MeasureFrame(fresh);
    EXPECT_EQ(after.Done.Steps, expected.Done.Steps);
    EXPECT_EQ(after.Done.Connections, expected.Done.Connections);
    EXPECT_EQ(after.Runs, expected.Runs);
  }
}

}  // namespace
}  // namespace modules::chat
