/*
 * Drives a workflow canvas with simulated pointer and key input and checks the graph, the
 * selection and the reported edits that result. The stock CanvasScene graph has cards 140 wide and
 * 54 high at a (60, 60), b (300, 60), c (300, 200) and d (540, 60), joined a → b, b → d and c → a,
 * and most coordinates below depend on that layout. Menus, picking and connection points are
 * reached directly through WorkflowCanvasTestApi. Edits separates a real change to the graph from
 * a mere change of selection, and run states posted from another thread show up after a Frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "modules/chat/screens/workflows/WorkflowCanvasFixture.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"
#include "tirsane/controls/MenuItem.h"

namespace modules::chat {
namespace {

using canvas_test::CanvasScene;
using tirsane::KeyModifiers;
using tirsane::gfx::Point;
using Ids = std::vector<std::string>;

TEST(WorkflowCanvasTest, ClickSelectsAloneAndNarrowsWithoutAnEdit) {
  CanvasScene s;
  s.Click(100, 100);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"a"});
  EXPECT_TRUE(s.Edits.empty());
  EXPECT_EQ(s.At("a"), (Point{60, 60}));

  // The log is cleared after Select so that the count below covers the click alone: narrowing
  // three steps to one must report a single selection change, and no edit.
  s.Select({"a", "b", "c"});
  s.Selections.clear();
  s.Click(350, 100);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"b"});
  ASSERT_EQ(s.Selections.size(), 1u);
  EXPECT_EQ(s.Selections[0].NodeIds, Ids{"b"});
  EXPECT_TRUE(s.Edits.empty());
}

// The press lands on b while three steps are selected, so the drag must carry the whole selection
// by one offset and leave d alone. Several pointer moves still make one edit, reported at the end
// of the gesture.
TEST(WorkflowCanvasTest, DraggingOneOfThreeSelectedMovesAllWithOneMoveEdit) {
  CanvasScene s;
  s.Select({"a", "b", "c"});
  s.Press(350, 100);
  s.MoveTo(360, 104);
  s.MoveTo(375, 110);  // 25 across, 10 down: snapped to the nearest ten, halves to even
  s.Release(375, 110);
  // The snap applies to the resulting position: 60 + 25 = 85 lies halfway between tens and goes to
  // the even one, 80, just as b's 325 goes to 320. Downwards 60 + 10 = 70 is already on the grid.
  EXPECT_EQ(s.At("a"), (Point{80, 70}));
  EXPECT_EQ(s.At("b"), (Point{320, 70}));
  EXPECT_EQ(s.At("c"), (Point{320, 210}));
  EXPECT_EQ(s.At("d"), (Point{540, 60}));
  ASSERT_EQ(s.Edits.size(), 1u);
  EXPECT_EQ(s.Edits[0], (WorkflowEdit{WorkflowEditKind::MoveNodes, "move", "Move 3 steps"}));
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), (Ids{"a", "b", "c"}));
}

// Travel is counted as screen pixels across plus screen pixels down, and a drag begins above
// three. Thus 2 + 1 = 3 remains a click, while one content unit each way at zoom 2 gives 2 + 2 = 4
// and is a drag.
TEST(WorkflowCanvasTest, DragThresholdIsThreeScreenPixels) {
  struct Row {
    const char* Name;
    float Zoom, Dx, Dy;
    bool Moves;
  };
  const Row rows[] = {
      {"4 pixels at zoom 1, snapped back where it was", 1, 4, 0, true},
      {"3 pixels is still a click", 1, 2, 1, false},
      {"2 content units at zoom 2", 2, 1, 1, true},
      {"back to the press point", 1, 0, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    CanvasScene s;
    s.Canvas->SetZoom(row.Zoom);
    // Converting from content to screen keeps the press on card a at (100, 100) whatever the zoom.
    // The offsets in the table are content units, which is why they are multiplied by the zoom
    // below.
    const Point press = s.Canvas->ToScreen({100, 100});
    s.Press(press.X, press.Y);
    s.MoveTo(press.X + row.Dx * row.Zoom, press.Y + row.Dy * row.Zoom);
    s.Release(press.X + row.Dx * row.Zoom, press.Y + row.Dy * row.Zoom);
    // The position is the same in every row, since a 4 pixel move takes 60 to 64 and the snap
    // returns it to 60. The edit list is therefore what shows whether the gesture counted as a
    // drag.
    EXPECT_EQ(s.At("a"), (Point{60, 60}));
    if (row.Moves) {
      ASSERT_EQ(s.Edits.size(), 1u);
      EXPECT_EQ(s.Edits[0].Summary, "Move 1 step");
    } else {
      EXPECT_TRUE(s.Edits.empty());
    }
  }
}

TEST(WorkflowCanvasTest, ShiftClickTogglesAndTheRestStillMoves) {
  CanvasScene s;
  s.Select({"a", "b"});
  // The toggle happens at the press, before the drag picks what to move. The card under the
  // pointer drops out, yet the gesture goes on with what is still selected, so b travels 30 to the
  // right.
  s.Drag(100, 100, 130, 100, KeyModifiers::Shift);  // a leaves the selection, b is dragged
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"b"});
  EXPECT_EQ(s.At("a"), (Point{60, 60}));
  EXPECT_EQ(s.At("b"), (Point{330, 60}));
  ASSERT_EQ(s.Edits.size(), 1u);
  EXPECT_EQ(s.Edits[0].Summary, "Move 1 step");
  s.Click(100, 100, KeyModifiers::Control);
  // Ids are kept in the order they were selected, not in graph order: a was toggled back in last
  // and so follows b.
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), (Ids{"b", "a"}));
}

TEST(WorkflowCanvasTest, DrawingAConnection) {
  CanvasScene s;
  // The output port sits on the right edge at half height, (60 + 140, 60 + 27) = (200, 87). The
  // release is 2 units off c's input at (300, 227) on both axes, so the drop has to find a port
  // nearby, not just at the exact point.
  s.Drag(200, 87, 302, 225);  // a's output to c's input
  ASSERT_EQ(s.Canvas->Graph().Edges.size(), 4u);
  const auto& made = *s.Canvas->Graph().Edges.back();
  EXPECT_EQ(made.From, (WorkflowPortRef{"a", WorkflowPortSide::Out, 0}));
  EXPECT_EQ(made.To, (WorkflowPortRef{"c", WorkflowPortSide::In, 0}));
  EXPECT_EQ(made.Condition, "");
  // A new connection gets a generated id of 'e' and eight more characters. The tests can't know it
  // beforehand, so they read it back from the graph and compare the selection and the edit with
  // it.
  ASSERT_EQ(made.Id.size(), 9u);
  EXPECT_EQ(made.Id[0], 'e');
  EXPECT_TRUE(s.Canvas->SelectedNodeIds().empty());
  EXPECT_EQ(s.Canvas->SelectedEdgeIds(), Ids{made.Id});
  ASSERT_EQ(s.Edits.size(), 1u);
  EXPECT_EQ(s.Edits[0], (WorkflowEdit{WorkflowEditKind::Connect, made.Id, "Connect two steps"}));

  struct Row {
    const char* Name;
    Point Release;
  };
  // These drags run on the scene that already holds the new connection, so a refusal shows as
  // counts that stay at four connections and one edit. The last row would double a → b, which the
  // graph already has.
  const Row refused[] = {
      {"empty canvas", {700, 500}}, {"its own input", {60, 87}}, {"the port it already joins", {300, 87}}};
  for (const Row& row : refused) {
    SCOPED_TRACE(row.Name);
    s.Drag(200, 87, row.Release.X, row.Release.Y);
    EXPECT_EQ(s.Canvas->Graph().Edges.size(), 4u);
    EXPECT_EQ(s.Edits.size(), 1u);
  }
}

// Connections are drawn from outputs. A drag that starts on an input moves the card instead: 227 -
// 87 = 140 down takes b from y 60 to 200. That is exactly on top of c, so dragging doesn't keep
// cards apart.
TEST(WorkflowCanvasTest, PressOnAnInputPortIsAPressOnTheCard) {
  CanvasScene s;
  s.Drag(300, 87, 300, 227);  // b's input, dragged onto c's input
  EXPECT_EQ(s.Canvas->Graph().Edges.size(), 3u);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"b"});
  EXPECT_EQ(s.At("b"), (Point{300, 200}));
}

// Removing a step takes its connections along, and the summary counts a connection once however it
// came to be included. For a and b these are a → b, which they share, c → a and b → d, hence
// three. For d with bd and ab also selected the total is two, as bd is both selected and attached.
TEST(WorkflowCanvasTest, DeleteKeyRemovesTheSelectionWithItsConnections) {
  struct Row {
    const char* Name;
    Ids Nodes, Edges;
    const char* Summary;  // null: not handled
    std::size_t StepsLeft, ConnectionsLeft;
  };
  const Row rows[] = {
      {"nothing selected", {}, {}, nullptr, 4, 3},
      {"stale ids", {"ghost"}, {"gone"}, nullptr, 4, 3},
      {"one connection", {}, {"ab"}, "Delete 1 connection", 4, 2},
      {"every step", {"d", "b", "c", "a"}, {}, "Delete 4 steps and 3 connections", 0, 0},
      {"a step with one connection", {"c"}, {}, "Delete 1 step and 1 connection", 3, 2},
      {"two steps sharing one and one more each", {"a", "b"}, {}, "Delete 2 steps and 3 connections", 2, 0},
      {"a step and its connection selected too",
       {"d"},
       {"bd", "ab"},
       "Delete 1 step and 2 connections",
       3,
       1},
      {"two connections", {}, {"ab", "bd"}, "Delete 2 connections", 4, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    CanvasScene s;
    // The key goes to the focused element, so the canvas must have focus first. The click comes
    // before Select so that it can't disturb the selection being tested.
    s.Click(700, 500);  // focuses the canvas
    s.Select(row.Nodes, row.Edges);
    s.Key(tirsane::Key::Delete);
    EXPECT_EQ(s.Canvas->Graph().Nodes.size(), row.StepsLeft);
    EXPECT_EQ(s.Canvas->Graph().Edges.size(), row.ConnectionsLeft);
    // With nothing selected, or with ids the graph doesn't hold, Delete must leave no edit behind;
    // an empty edit would be a change that changed nothing.
    if (!row.Summary) {
      EXPECT_TRUE(s.Edits.empty());
      continue;
    }
    ASSERT_EQ(s.Edits.size(), 1u);
    EXPECT_EQ(s.Edits[0], (WorkflowEdit{WorkflowEditKind::Delete, "delete", row.Summary}));
    EXPECT_TRUE(s.Canvas->SelectedNodeIds().empty() && s.Canvas->SelectedEdgeIds().empty());
  }
  CanvasScene backspace;
  // The connection runs level from (200, 87) to (300, 87), so (250, 87) is on it and touches
  // neither card.
  backspace.Click(250, 87);  // picks the connection a → b
  EXPECT_EQ(backspace.Canvas->SelectedEdgeIds(), Ids{"ab"});
  backspace.Key(tirsane::Key::Backspace);
  EXPECT_EQ(backspace.Canvas->Graph().Edge("ab"), nullptr);
}

TEST(WorkflowCanvasTest, StepMenuCutsCopiesPastesAndDuplicates) {
  CanvasScene s;
  WorkflowCanvasTestApi api(*s.Canvas);
  s.Canvas->Graph().Node("a")->Detail = "gemma";
  // Three outputs make the step menu list a connect item per port, at rows 4 to 6, and push the
  // later rows down. A step with one output has a single "Connect to…" at row 4 and "Remove
  // connection" at row 5.
  s.Canvas->Graph().Node("a")->OutPortCount = 3;
  s.Canvas->Graph().Node("a")->IsStart = true;

  auto canvasMenu = api.CanvasMenu({600, 300});
  ASSERT_EQ(canvasMenu.size(), 4u);
  EXPECT_EQ(canvasMenu[0]->Text, "Add node");
  EXPECT_EQ(canvasMenu[0]->Items.size(), 9u);
  EXPECT_EQ(canvasMenu[0]->Items[4]->Text, "Fan-out");
  EXPECT_EQ(canvasMenu[0]->Items[4]->ShortcutText, "Split into parallel branches");
  EXPECT_EQ(canvasMenu[1]->Text, "Paste");
  EXPECT_FALSE(canvasMenu[1]->IsEnabled);
  EXPECT_TRUE(canvasMenu[2]->IsSeparator);
  EXPECT_EQ(canvasMenu[3]->Text, "Zoom to fit");

  s.Click(100, 100);
  auto stepMenu = api.NodeMenu("a");
  ASSERT_EQ(stepMenu.size(), 10u);
  EXPECT_EQ(stepMenu[4]->Text, "Connect output 1 to\u2026");
  EXPECT_EQ(stepMenu[6]->Text, "Connect output 3 to\u2026");
  EXPECT_EQ(stepMenu[7]->Text, "Remove connection");
  EXPECT_EQ(stepMenu.back()->Text, "Delete node");
  // The hint tells the user what goes with the step: a has a → b and c → a, while d has just b →
  // d.
  EXPECT_EQ(stepMenu.back()->ShortcutText, "removes 2 connections");
  EXPECT_EQ(stepMenu.back()->TextColor, tirsane::Theme::Current()->Colors.StatusFail);
  EXPECT_EQ(api.NodeMenu("d").back()->ShortcutText, "removes 1 connection");

  // Cut reports the same edit as deleting the step and also fills the clipboard.
  stepMenu[0]->Clicked.Invoke();  // Cut
  EXPECT_EQ(s.Canvas->Graph().Node("a"), nullptr);
  EXPECT_EQ(s.Edits.back().Summary, "Delete 1 step and 2 connections");
  ASSERT_NE(s.Canvas->Clipboard(), nullptr);

  // The menu is built again because the earlier one was made with an empty clipboard and had Paste
  // disabled.
  canvasMenu = api.CanvasMenu({603, 296});
  EXPECT_TRUE(canvasMenu[1]->IsEnabled);
  canvasMenu[1]->Clicked.Invoke();  // Paste
  const auto pasted = s.Canvas->Graph().Nodes.back();
  // Paste carries over title, detail and port count but gives a fresh id, since ids must stay
  // unique in the graph and the clipboard may be pasted more than once.
  EXPECT_EQ(pasted->Title, "Step a");
  EXPECT_EQ(pasted->Detail, std::optional<std::string>("gemma"));
  EXPECT_EQ(pasted->OutPortCount, 3);
  EXPECT_EQ(pasted->InPortCount, 1);
  // The cut step was the start: the graph has none, so the step added takes its place.
  EXPECT_TRUE(pasted->IsStart);
  EXPECT_NE(pasted->Id, "a");
  EXPECT_EQ(pasted->Id.size(), 9u);
  EXPECT_EQ(pasted->Id[0], 'n');
  // The click at (603, 296) snaps to the grid of ten: 603 goes to 600 and 296 to 300.
  EXPECT_EQ((Point{pasted->X, pasted->Y}), (Point{600, 300}));
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{pasted->Id});
  EXPECT_EQ(s.Edits.back(), (WorkflowEdit{WorkflowEditKind::AddNode, pasted->Id, "Add Agent"}));

  // Moving b to x 60 puts it at (60, 60), so the expected copy is 20 further on both axes. It
  // overlaps its original: Duplicate uses this fixed offset and doesn't look for free ground.
  s.Canvas->Graph().Node("b")->X = 60;
  api.NodeMenu("b")[2]->Clicked.Invoke();  // Duplicate of a step at (60, 60)
  const auto copy = s.Canvas->Graph().Nodes.back();
  EXPECT_EQ((Point{copy->X, copy->Y}), (Point{80, 80}));
  EXPECT_EQ(copy->Title, "Step b");
  // The pasted step is the start by now, and a second one must not appear.
  EXPECT_FALSE(copy->IsStart);

  canvasMenu[0]->Items[5]->Clicked.Invoke();  // Add node → Fan-in
  EXPECT_EQ(s.Edits.back().Summary, "Add Fan in");
  // The port counts follow the kind chosen: row 3 gives an Approval with two outputs, and row 8 a
  // step with one input and no output.
  api.CanvasMenu({0, 0})[0]->Items[3]->Clicked.Invoke();
  EXPECT_EQ(s.Canvas->Graph().Nodes.back()->OutPortCount, 2);
  EXPECT_EQ(s.Edits.back().Summary, "Add Approval");
  api.CanvasMenu({0, 0})[0]->Items[8]->Clicked.Invoke();
  EXPECT_EQ(s.Canvas->Graph().Nodes.back()->OutPortCount, 0);
  EXPECT_EQ(s.Canvas->Graph().Nodes.back()->InPortCount, 1);
}

// A step added beside another near the view's edge lands past it: the view follows it there; one added
// in view leaves the view where it was.
TEST(WorkflowCanvasTest, AStepAddedPastTheViewsEdgeIsBroughtIntoView) {
  // The small view makes the edge easy to reach. A card added at x 40 ends at 180, well inside
  // 400, while one added at x 380 would end at 520.
  CanvasScene s(WorkflowGraph{}, 400, 300);
  WorkflowCanvasTestApi api(*s.Canvas);
  const Point before = s.Canvas->Pan();
  api.CanvasMenu({40, 40})[0]->Items[0]->Clicked.Invoke();
  EXPECT_EQ(s.Canvas->Pan(), before) << "a step added in view moves nothing";
  api.CanvasMenu({380, 200})[0]->Items[0]->Clicked.Invoke();
  const auto added = s.Canvas->Graph().Nodes.back();
  const tirsane::gfx::Rect card = WorkflowNodeMetrics::RectOf(*added);
  // Both corners are compared in screen space after the pan, so the card must be wholly visible;
  // having its corner in view isn't enough.
  const Point first = s.Canvas->ToScreen({card.Left, card.Top});
  const Point last = s.Canvas->ToScreen({card.Right, card.Bottom});
  const tirsane::gfx::Rect view = s.Canvas->Viewport();
  EXPECT_GE(first.X, view.Left);
  EXPECT_GE(first.Y, view.Top);
  EXPECT_LE(last.X, view.Right);
  EXPECT_LE(last.Y, view.Bottom);
}

// A step added by the keys beside the selected step goes to its right, whatever is there already:
// placed under or left of it, the connection from its output would loop back round it.
TEST(WorkflowCanvasTest, AStepAddedByKeysBesideAStepGoesToItsRight) {
  WorkflowGraph graph;
  canvas_test::AddStep(graph, "a", 60, 200);
  // Every cell of the first ring to the right of a is taken.
  const float across = WorkflowNodeMetrics::CardWidth + 20, down = WorkflowNodeMetrics::HeightFor(1) + 20;
  // With a card width of 140 this is x 240, leaving a gap of 40 after a. The loops fill two
  // columns, at 240 and 400, with three rows each, at 126, 200 and 274.
  const float right = 60 + WorkflowNodeMetrics::CardWidth + 40;
  int n = 0;
  for (const float dx : {0.0f, 1.0f})
    for (const float dy : {-1.0f, 0.0f, 1.0f})
      canvas_test::AddStep(graph, "b" + std::to_string(n++), right + dx * across, 200 + dy * down);
  CanvasScene s(std::move(graph), 1000, 700);
  // The step is added by keys alone: Shift+F10 opens the menu, then Down, Right and Enter walk
  // into a submenu and pick from it. A frame is drawn after each key so that the popup it opened
  // is laid out before the next one arrives.
  s.Scene.SetFocusByKeyboard(s.Canvas.get());
  s.Select({"a"});
  s.Scene.KeyDown({tirsane::Key::F10, KeyModifiers::Shift});
  s.Frame();
  for (const tirsane::Key key : {tirsane::Key::Down, tirsane::Key::Right, tirsane::Key::Enter}) {
    s.Key(key);
    s.Frame();
  }
  // The six blockers and a make seven, so eight proves that the key sequence did add a step and
  // that the last node is the new one.
  ASSERT_EQ(s.Canvas->Graph().Nodes.size(), 8u);
  const auto& added = *s.Canvas->Graph().Nodes.back();
  EXPECT_GE(added.X, 60 + WorkflowNodeMetrics::CardWidth) << added.X << ", " << added.Y;
}

// The keyboard's way to join and part steps: the arrows walk the steps, "Connect to…" draws the
// connection to the nearest step that may follow, the arrows pick another, Enter joins, Escape or a
// press drops it; "Remove connection" names each connection of the step.
TEST(WorkflowCanvasTest, StepsAreJoinedAndPartedByKeys) {
  CanvasScene s;
  WorkflowCanvasTestApi api(*s.Canvas);
  s.Scene.SetFocusByKeyboard(s.Canvas.get());
  // With nothing selected, an arrow picks the first step. Right and Down both go forward in graph
  // order and Left and Up go back, so the position of the cards doesn't matter here.
  s.Key(tirsane::Key::Right);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"a"});
  s.Key(tirsane::Key::Down);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"b"});
  s.Key(tirsane::Key::Up);
  s.Key(tirsane::Key::Left);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"d"}) << "round past the first";

  auto menu = api.NodeMenu("b");
  ASSERT_EQ(menu[4]->Text, "Connect to\u2026");
  EXPECT_TRUE(menu[4]->IsEnabled);
  ASSERT_EQ(menu[5]->Text, "Remove connection");
  // The list covers both directions, a → b coming in and b → d going out, and names them by step
  // title. c → a doesn't touch b and is left out.
  ASSERT_EQ(menu[5]->Items.size(), 2u);
  EXPECT_EQ(menu[5]->Items[0]->Text, "Step a \u2192 Step b");
  EXPECT_EQ(menu[5]->Items[1]->Text, "Step b \u2192 Step d");

  const std::size_t edits = s.Edits.size();
  menu[4]->Clicked.Invoke();
  ASSERT_TRUE(s.Canvas->IsConnectingByKeys());
  s.Frame();
  s.Key(tirsane::Key::Escape);
  EXPECT_FALSE(s.Canvas->IsConnectingByKeys());
  EXPECT_EQ(s.Edits.size(), edits) << "Escape joins nothing";
  EXPECT_TRUE(s.Canvas->BeginKeyConnect({"b", WorkflowPortSide::Out, 0}));
  s.Click(700, 500);
  EXPECT_FALSE(s.Canvas->IsConnectingByKeys()) << "a press drops it";

  // b may be followed by c (below it, the nearest) and nothing already joined to it.
  ASSERT_TRUE(s.Canvas->BeginKeyConnect({"b", WorkflowPortSide::Out, 0}));
  // Enter without an arrow before it accepts the step proposed when connecting began.
  s.Key(tirsane::Key::Enter);
  ASSERT_EQ(s.Edits.size(), edits + 1);
  EXPECT_EQ(s.Edits.back().Summary, "Connect two steps");
  const auto made = s.Canvas->Graph().Edges.back();
  EXPECT_EQ(made->From, (WorkflowPortRef{"b", WorkflowPortSide::Out, 0}));
  EXPECT_EQ(s.Canvas->SelectedEdgeIds(), Ids{made->Id});

  // The menu is built anew because the one above predates this connection, which is listed last.
  // It is also the selected one, so removing it must clear the selection too.
  api.NodeMenu("b")[5]->Items.back()->Clicked.Invoke();  // the connection just made
  EXPECT_EQ(s.Canvas->Graph().Edge(made->Id), nullptr);
  EXPECT_EQ(s.Edits.back().Summary, "Delete 1 connection");
  EXPECT_TRUE(s.Canvas->SelectedEdgeIds().empty());
  // An Output step has nothing to connect from; Approval connects from each of its two ports.
  s.Canvas->Graph().Node("d")->Kind = WorkflowStepKind::Output;
  s.Canvas->Graph().Node("d")->OutPortCount = 0;
  // The search is case-sensitive: it catches "Connect to…" and "Connect output…" but lets "Remove
  // connection" through.
  for (const auto& item : api.NodeMenu("d")) EXPECT_EQ(item->Text.find("Connect"), std::string::npos);
}

// A right press on a card in the selection keeps the whole selection, so the menu can act on all
// of it. On a card outside it, here c, that card is selected alone first.
TEST(WorkflowCanvasTest, RightClickOpensTheMenuAndKeepsAWholeSelection) {
  CanvasScene s;
  s.Select({"a", "b"});
  s.Press(350, 100, KeyModifiers::None, tirsane::PointerButton::Right);
  s.Release(350, 100, tirsane::PointerButton::Right);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), (Ids{"a", "b"}));
  EXPECT_EQ(s.Scene.Popups().size(), 1u);
  // The first menu is closed so that the later count of one stands for the second menu alone.
  s.Scene.CloseAllPopups();

  s.Press(350, 230, KeyModifiers::None, tirsane::PointerButton::Right);
  s.Release(350, 230, tirsane::PointerButton::Right);
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), Ids{"c"});
  EXPECT_EQ(s.Scene.Popups().size(), 1u);
}

TEST(WorkflowCanvasTest, MarqueeSelectsCardsAndConnectionsByTheirPoints) {
  CanvasScene s;
  WorkflowCanvasTestApi api(*s.Canvas);
  s.Select({"a"});
  // This moves 2 + 1 = 3 pixels over empty ground, no more than a click may, and still clears the
  // selection.
  s.Drag(0, 0, 2, 1, KeyModifiers::Shift);
  EXPECT_TRUE(s.Canvas->SelectedNodeIds().empty());

  // Between the cards a and b only the straight connection a → b passes.
  const auto& points = api.Polyline("ab");
  ASSERT_EQ(points.size(), 25u);
  // The rectangle is one unit wide around sample point 10 and spans y 80 to 95, so it holds that
  // one point of the level line at y 87.
  s.Drag(points[10].X - 0.5f, 80, points[10].X + 0.5f, 95, KeyModifiers::Shift);
  EXPECT_TRUE(s.Canvas->SelectedNodeIds().empty());
  EXPECT_EQ(s.Canvas->SelectedEdgeIds(), Ids{"ab"});

  // Now the rectangle fits between points 10 and 11. The drawn line crosses it, but no sample
  // point is inside, so the connection isn't selected.
  s.Drag(points[10].X + 0.01f, 80, points[11].X - 0.01f, 95, KeyModifiers::Shift);
  EXPECT_TRUE(s.Canvas->SelectedEdgeIds().empty());

  // Cards that overlap, and connections with a point inside: c → a ends at (60, 87).
  s.Drag(50, 50, 310, 90, KeyModifiers::Control);
  // Touching is enough for a card: b starts at x 300 and the marquee ends at 310. b → d starts at
  // x 440, outside it.
  EXPECT_EQ(s.Canvas->SelectedNodeIds(), (Ids{"a", "b"}));
  EXPECT_EQ(s.Canvas->SelectedEdgeIds(), (Ids{"ab", "ca"}));
}

TEST(WorkflowCanvasTest, RunStatesArriveFromAnyThreadAtTheNextLayout) {
  CanvasScene s;
  s.Canvas->Graph().Node("b")->RunState = WorkflowRunState::Done;
  // Posts are kept in order. The reset wipes the Failed posted before it and the Done set directly
  // on b, while Running, posted after it, survives. The unknown id is passed over.
  std::thread run([canvas = s.Canvas] {
    canvas->PostRunState("c", WorkflowRunState::Failed);
    canvas->PostRunReset();
    canvas->PostRunState("a", WorkflowRunState::Running);
    canvas->PostRunState("ghost", WorkflowRunState::Failed);
  });
  run.join();
  // The thread has ended, yet the graph is unchanged: posting must not touch it, because the nodes
  // are read without a lock here and belong to the thread that draws.
  EXPECT_EQ(s.Canvas->Graph().Node("b")->RunState, WorkflowRunState::Done);
  EXPECT_EQ(s.Canvas->Graph().Node("a")->RunState, WorkflowRunState::Idle);
  s.Frame();
  EXPECT_EQ(s.Canvas->Graph().Node("a")->RunState, WorkflowRunState::Running);
  for (const char* id : {"b", "c", "d"})
    EXPECT_EQ(s.Canvas->Graph().Node(id)->RunState, WorkflowRunState::Idle) << id;
}

// Reach is fixed in screen pixels, 9 for a port and 6 for a connection, with the limit itself
// included. At zoom 0.5 that doubles in content units: 87 + 18 = 105 hits the port and 87 + 12 =
// 99 hits the connection.
TEST(WorkflowCanvasTest, PickingDistancesScaleWithZoom) {
  CanvasScene s;
  WorkflowCanvasTestApi api(*s.Canvas);
  s.Canvas->SetZoom(0.5f);
  // a's output port at (200, 87); nothing else lies within 19 of it.
  EXPECT_EQ(api.PortAt({200, 105}), (WorkflowPortRef{"a", WorkflowPortSide::Out, 0}));
  EXPECT_EQ(api.PortAt({200, 105.5f}), std::nullopt);
  ASSERT_NE(api.EdgeAt({250, 99}), nullptr);
  EXPECT_EQ(api.EdgeAt({250, 99})->Id, "ab");
  EXPECT_EQ(api.EdgeAt({250, 99.5f}), nullptr);
  s.Canvas->SetZoom(1);
  EXPECT_EQ(api.PortAt({200, 96}), (WorkflowPortRef{"a", WorkflowPortSide::Out, 0}));
  EXPECT_EQ(api.PortAt({200, 96.5f}), std::nullopt);
}

TEST(WorkflowCanvasTest, CentreAndZoomToFit) {
  CanvasScene s;
  s.Canvas->CenterOn("b");
  // The pan is the card's centre minus half the view: b's centre is (300 + 70, 60 + 27) and the
  // view measures 800 by 600. An unknown id must leave the pan as it is.
  EXPECT_EQ(s.Canvas->Pan(), (Point{370 - 400, 87 - 300}));
  s.Canvas->CenterOn("ghost");
  EXPECT_EQ(s.Canvas->Pan(), (Point{-30, -213}));

  CanvasScene empty{WorkflowGraph()};
  WorkflowCanvasTestApi api(*empty.Canvas);
  empty.Canvas->SetZoom(1.5f);
  empty.Canvas->SetPan({10, 20});
  // An empty graph has no bounds to fit, so the command must leave zoom and pan exactly as set.
  api.CanvasMenu({0, 0})[3]->Clicked.Invoke();
  EXPECT_EQ(empty.Canvas->Zoom(), 1.5f);
  EXPECT_EQ(empty.Canvas->Pan(), (Point{10, 20}));

  api.CanvasMenu({0, 0})[0]->Items[0]->Clicked.Invoke();  // one step, then a fit around it
  api.CanvasMenu({0, 0})[3]->Clicked.Invoke();
  EXPECT_NE(empty.Canvas->Zoom(), 1.5f);
}

// A step added from the canvas menu lands where there is room: at the click when its card covers no
// other card there, else at the nearest place that covers none.
TEST(WorkflowCanvasTest, AStepAddedFromTheMenuIsPlacedWhereThereIsRoom) {
  struct Case {
    const char* Name;
    Point Click;
    int Kind;  // row of "Add node"
    bool AtTheClick;
  };
  const Case cases[] = {
      {"free ground", {600, 300}, 0, true},
      {"just above a card", {120, 20}, 3, false},
      {"between two cards", {250, 100}, 0, false},
      {"over the gap between two cards", {300, 150}, 8, false},
  };
  for (const Case& c : cases) {
    CanvasScene s;
    // A new step goes at the click if its card is clear there. From (120, 20) it would span at
    // least x 120 to 260 and y 20 to 74, running into a, which starts at y 60, so it has to move.
    WorkflowCanvasTestApi(*s.Canvas).CanvasMenu(c.Click)[0]->Items[c.Kind]->Clicked.Invoke();
    const auto added = s.Canvas->Graph().Nodes.back();
    const tirsane::gfx::Rect card = WorkflowNodeMetrics::RectOf(*added);
    for (const auto& other : s.Canvas->Graph().Nodes) {
      if (other == added) continue;
      const tirsane::gfx::Rect o = WorkflowNodeMetrics::RectOf(*other);
      // The comparisons are strict, so cards that merely share an edge don't count as overlapping.
      const bool overlaps =
          card.Left < o.Right && o.Left < card.Right && card.Top < o.Bottom && o.Top < card.Bottom;
      EXPECT_FALSE(overlaps) << c.Name << " covers " << other->Id;
    }
    EXPECT_EQ((Point{added->X, added->Y}) == c.Click, c.AtTheClick) << c.Name;
    // Without this bound, a placement far off in empty space would pass the overlap check as well.
    EXPECT_LT(std::hypot(added->X - c.Click.X, added->Y - c.Click.Y), 400) << c.Name << ": near the click";
  }
}

}  // namespace
}  // namespace modules::chat
