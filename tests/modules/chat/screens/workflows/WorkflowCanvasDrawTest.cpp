#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/chat/screens/workflows/WorkflowCanvasFixture.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/text/GlyphFallback.h"

namespace modules::chat {
namespace {

using canvas_test::CanvasScene;
using tirsane::gfx::Color;

const tirsane::ColorTokens& Tokens() {
  return tirsane::Theme::Current()->Colors;
}

// Within a step of anti-aliasing of each channel.
bool Close(Color a, Color b, int tolerance = 12) {
  return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
         std::abs(a.Blue() - b.Blue()) <= tolerance;
}

// Pixels in the screen rectangle whose colour differs from the colour.
int Differing(const tirsane::gfx::Surface& surface, int left, int top, int right, int bottom, Color colour) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += Close(surface.ReadPixel(x, y), colour, 2) ? 0 : 1;
  return count;
}

void Save(const CanvasScene& s, const std::string& name) {
  s.Target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

// Below 0.55 a card shows its title alone, down to 0.3; connections are labelled from 0.55.
TEST(WorkflowCanvasDrawTest, CardTextShowsFromZoomPointFiftyFive) {
  struct Case {
    float zoom;
    bool title;
    bool texts;
  };
  for (auto [zoom, title, texts] : {Case{0.25f, false, false}, Case{0.5f, true, false},
                                    Case{0.55f, true, true}, Case{1.0f, true, true}}) {
    SCOPED_TRACE(zoom);
    CanvasScene s;
    s.Canvas->Graph().Edge("ab")->Condition = "=Local.ok";
    s.Canvas->SetZoom(zoom);
    s.Frame();
    EXPECT_EQ(s.Canvas->LabelsVisible(), texts);
    Save(s, "workflow-canvas-zoom-" + std::to_string(static_cast<int>(zoom * 100)) + ".png");
    // Where card a's title and detail go, clear of its border and ports.
    const auto topLeft = s.Canvas->ToScreen({66, 66});
    const auto bottomRight = s.Canvas->ToScreen({190, 108});
    const int inked =
        Differing(*s.Target, static_cast<int>(topLeft.X) + 1, static_cast<int>(topLeft.Y) + 1,
                  static_cast<int>(bottomRight.X), static_cast<int>(bottomRight.Y), Tokens().Surface);
    EXPECT_EQ(inked > 0, title) << inked;
    EXPECT_EQ(s.Canvas->TitlesVisible(), title);
    // The connection's label, above its midpoint (250, 87): the frame with it against one without.
    const auto label = s.Canvas->ToScreen({250, 87});
    std::vector<Color> with;
    auto region = [&](auto visit) {
      for (int y = static_cast<int>(label.Y) - 16; y < static_cast<int>(label.Y); ++y)
        for (int x = static_cast<int>(label.X) - 30; x < static_cast<int>(label.X) + 30; ++x) visit(x, y);
    };
    region([&](int x, int y) { with.push_back(s.Target->ReadPixel(x, y)); });
    s.Canvas->Graph().Edge("ab")->Condition = "";
    s.Frame();
    std::size_t i = 0;
    int changed = 0;
    region([&](int x, int y) { changed += s.Target->ReadPixel(x, y) == with[i++] ? 0 : 1; });
    EXPECT_EQ(changed > 0, texts) << changed;
  }
}

TEST(WorkflowCanvasDrawTest, BorderFollowsSelectionThenRunState) {
  CanvasScene s;
  auto a = s.Canvas->Graph().Node("a");
  // Half-pixel corner: a one-pixel border fills the pixel row 60 exactly.
  a->X = 60.5f;
  a->Y = 60.5f;
  struct Row {
    const char* Name;
    WorkflowRunState State;
    bool Selected;
    Color Border;
  };
  const Row rows[] = {
      {"selected over failed", WorkflowRunState::Failed, true, Tokens().Accent},
      {"failed", WorkflowRunState::Failed, false, Tokens().StatusFail},
      {"waiting", WorkflowRunState::Waiting, false, Tokens().StatusNew},
      {"running", WorkflowRunState::Running, false, Tokens().Accent},
      {"done looks idle", WorkflowRunState::Done, false, Tokens().Border},
      {"skipped", WorkflowRunState::Skipped, false, Tokens().Border},
      {"idle", WorkflowRunState::Idle, false, Tokens().Border},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    a->RunState = row.State;
    s.Select(row.Selected ? std::vector<std::string>{"a"} : std::vector<std::string>{});
    s.Frame();
    EXPECT_TRUE(Close(s.Target->ReadPixel(130, 60), row.Border, 3))
        << s.Target->ReadPixel(130, 60).ToString();
  }
}

TEST(WorkflowCanvasDrawTest, EllipsizeCutsToTheLongestPrefixThatFits) {
  const auto font = tirsane::Theme::Current()->Typography.Font(11.5f);
  const std::string wide = "Summarise every open fault of the billing application";
  const std::string cut = WorkflowCanvas::Ellipsize(wide, font, 122);
  ASSERT_GT(cut.size(), 4u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
  const std::string prefix = cut.substr(0, cut.size() - 3);
  EXPECT_EQ(wide.substr(0, prefix.size()), prefix);
  EXPECT_LE(tirsane::GlyphFallback::Measure(cut, font), 122.01f);
  // One more character would not fit.
  EXPECT_GT(tirsane::GlyphFallback::Measure(wide.substr(0, prefix.size() + 1) + "\u2026", font), 122);

  EXPECT_EQ(WorkflowCanvas::Ellipsize("Short", font, 122), "Short");
  EXPECT_EQ(WorkflowCanvas::Ellipsize("", font, 122), "");
  EXPECT_EQ(WorkflowCanvas::Ellipsize("Wide", font, 3), "\u2026");
  EXPECT_EQ(WorkflowCanvas::Ellipsize("Wide", font, -1), "\u2026");
}

TEST(WorkflowCanvasDrawTest, ConnectionInFlightMarksEveryPortThatWouldAcceptIt) {
  CanvasScene s;
  s.Press(200, 87);  // a's output
  s.MoveTo(420, 400);
  s.Frame();
  Save(s, "workflow-canvas-connecting.png");
  struct Row {
    const char* Name;
    int X, Y;
    bool Accepting;
  };
  const Row rows[] = {
      {"c's input", 300, 227, true},
      {"d's input", 540, 87, true},
      {"a's own input", 60, 87, false},
      {"b's input, already joined from here", 300, 87, false},
  };
  for (const Row& row : rows) {
    const Color centre = s.Target->ReadPixel(row.X, row.Y);
    EXPECT_EQ(Close(centre, Tokens().Accent, 3), row.Accepting) << row.Name << " " << centre.ToString();
  }
  s.Release(420, 400);
  s.Frame();
  EXPECT_TRUE(Close(s.Target->ReadPixel(300, 227), Tokens().TextMuted, 3));
}

TEST(WorkflowCanvasDrawTest, LaterStepCoversAnEarlierOnesPort) {
  // a's output dot at (200, 87): apart from b it shows; with b laid over it (b's face, left of its
  // text) b hides it, as b comes later in the graph.
  for (bool stacked : {false, true}) {
    SCOPED_TRACE(stacked);
    CanvasScene s;
    if (stacked) {
      s.Canvas->Graph().Node("b")->X = 195;
      s.Canvas->Graph().Node("b")->Y = 40;
    }
    s.Frame();
    if (stacked) Save(s, "workflow-canvas-stacked.png");
    const Color dot = s.Target->ReadPixel(200, 87);
    EXPECT_TRUE(Close(dot, stacked ? Tokens().Surface : Tokens().TextMuted, 3)) << dot.ToString();
  }
}

// The largest difference of one channel between two frames.
int CanvasFrameLargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                                           static_cast<int>((b[i] >> shift) & 0xff)));
  return largest;
}

TEST(WorkflowCanvasDrawTest, RepeatedFramesDrawTheCanvasAsItStands) {
  // Connections, cards and ports that keep their place are redrawn from their kept coverage: every
  // frame must still show the graph as it is, before and after each kind of change.
  CanvasScene s{workflow_test::SampleGraph(), 1480, 420};
  s.Frame();
  std::vector<uint32_t> before = s.Target->ReadPixels();
  for (int frame = 0; frame < 2; ++frame) {
    s.Frame();
    EXPECT_LE(CanvasFrameLargestDifference(before, s.Target->ReadPixels()), 1)
        << "unchanged, frame " << frame;
  }
  struct Change {
    const char* Name;
    std::function<void(CanvasScene&)> Apply;
  };
  const Change changes[] = {
      {"a step moved", [](CanvasScene& c) { c.Canvas->Graph().Node("fetch")->X += 30; }},
      {"a connection selected", [](CanvasScene& c) { c.Select({}, {"e5"}); }},
      {"a run state",
       [](CanvasScene& c) { c.Canvas->Graph().Node("merge")->RunState = WorkflowRunState::Failed; }},
      {"zoomed", [](CanvasScene& c) { c.Canvas->SetZoom(0.8f); }},
      {"panned half a pixel",
       [](CanvasScene& c) {
         c.Canvas->SetPan(c.Canvas->Pan() + tirsane::gfx::Point{0.5f, 0});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.Name);
    change.Apply(s);
    s.Frame();
    const std::vector<uint32_t> changed = s.Target->ReadPixels();
    EXPECT_GT(CanvasFrameLargestDifference(before, changed), 16) << "the change shows";
    for (int frame = 0; frame < 2; ++frame) {
      s.Frame();
      EXPECT_LE(CanvasFrameLargestDifference(changed, s.Target->ReadPixels()), 1) << "frame " << frame;
    }
    before = changed;
  }
}

TEST(WorkflowCanvasDrawTest, SampleWorkflowWhileItRuns) {
  CanvasScene s{workflow_test::SampleGraph(), 1480, 420};
  auto& graph = s.Canvas->Graph();
  graph.Node("classify")->RunState = WorkflowRunState::Done;
  graph.Node("spam")->RunState = WorkflowRunState::Done;
  graph.Node("split")->RunState = WorkflowRunState::Running;
  graph.Node("fetch")->RunState = WorkflowRunState::Failed;
  graph.Node("gate")->RunState = WorkflowRunState::Waiting;
  graph.Node("summarise")->Title = "Summarise every open fault of the billing application";
  auto lost = std::make_shared<WorkflowGraphEdge>();
  lost->Id = "lost";
  lost->From = {"done", WorkflowPortSide::Out, 0};
  lost->To = {"nowhere", WorkflowPortSide::In, 0};
  graph.Edges.push_back(lost);
  s.Canvas->SetPan({0, 20});
  s.Select({"merge"}, {"e9"});
  s.Frame();
  Save(s, "workflow-canvas-sample.png");
  // The start step's badge is in the accent's text colour.
  int accentBadge = 0;
  for (int y = 155; y < 166; ++y)
    for (int x = 69; x < 110; ++x)
      accentBadge += Close(s.Target->ReadPixel(x, y), Tokens().AccentText, 40) ? 1 : 0;
  EXPECT_GT(accentBadge, 0);
}

// `columns` × `rows` agent steps 200 apart across and 100 down, each joined to the next, with none where
// `gap` says: a large graph of which an 800 × 600 view at zoom 1 shows a corner.
WorkflowGraph StepField(int columns, int rows, const std::function<bool(int, int)>& gap) {
  WorkflowGraph graph;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      if (gap(column, row)) continue;
      auto node = std::make_shared<WorkflowGraphNode>();
      node->Id = "s" + std::to_string(row) + "_" + std::to_string(column);
      node->Title = "Step";
      node->X = 60.0f + 200.0f * static_cast<float>(column);
      node->Y = 60.0f + 100.0f * static_cast<float>(row);
      node->IsStart = graph.Nodes.empty();
      if (!graph.Nodes.empty()) {
        auto edge = std::make_shared<WorkflowGraphEdge>();
        edge->Id = "e" + node->Id;
        edge->From = {graph.Nodes.back()->Id, WorkflowPortSide::Out, 0};
        edge->To = {node->Id, WorkflowPortSide::In, 0};
        graph.Edges.push_back(std::move(edge));
      }
      graph.Nodes.push_back(std::move(node));
    }
  return graph;
}

// A frame looks at what lies near the view, not at the whole graph; a step dragged across the field is
// drawn where it went and no longer where it was, and one added or joined is drawn at once.
TEST(WorkflowCanvasDrawTest, AFrameVisitsWhatIsNearTheViewAndFollowsEdits) {
  // No steps at columns 2 and 3 of rows 3 and 4: (460..800, 360..560) is bare canvas.
  const auto gap = [](int column, int row) { return (column == 2 || column == 3) && (row == 3 || row == 4); };
  CanvasScene s(StepField(100, 200, gap));
  WorkflowCanvasTestApi api(*s.Canvas);
  ASSERT_EQ(s.Canvas->Graph().Nodes.size(), 19996u);
  const auto visitsOf = [&] {
    const std::uint64_t before = api.CullVisits();
    s.Frame();
    return api.CullVisits() - before;
  };
  // About 30 cards and their connections are in view; each of the 200 rows' last connection runs back
  // across the whole field and is looked at every frame.
  EXPECT_LT(visitsOf(), 800u);
  const auto face = [&](int x, int y) { return Close(s.Target->ReadPixel(x, y), Tokens().Surface, 3); };
  EXPECT_TRUE(face(185, 108));
  EXPECT_FALSE(face(685, 448));

  // s0_0 at (60, 60) into the bare corner, to (560, 400): another cell of the grid.
  s.Drag(120, 90, 620, 430);
  EXPECT_EQ(s.At("s0_0"), (tirsane::gfx::Point{560, 400}));
  EXPECT_LT(visitsOf(), 800u);
  EXPECT_TRUE(face(685, 448)) << "drawn where it went";
  EXPECT_FALSE(face(185, 108)) << "gone from where it was";

  // A step added in the bare corner below it, then joined to it, drawn at once.
  const std::size_t edges = s.Canvas->Graph().Edges.size();
  api.CanvasMenu({560, 470})[0]->Items[0]->Clicked.Invoke();
  ASSERT_EQ(s.At(s.Canvas->Graph().Nodes.back()->Id), (tirsane::gfx::Point{560, 470}));
  s.Frame();
  EXPECT_TRUE(face(685, 515));
  s.Drag(700, 427, 560, 497);
  ASSERT_EQ(s.Canvas->Graph().Edges.size(), edges + 1);
  EXPECT_LT(visitsOf(), 800u);
  Save(s, "workflow-canvas-field.png");
}

}  // namespace
}  // namespace modules::chat
