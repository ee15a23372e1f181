#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChatWorkflowsWiringFixture.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowEditWrites.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowShapes.h"
#include "tirsane/scene/KeyEvent.h"

namespace modules::chat {
namespace {

// An edit of a canvas too large to write out within a frame: the frame that made it returns before its
// snapshot is written, and the history and the draft take it once it lands; an undo straight after an
// edit still undoes that edit, its snapshot read off the frame, and a close, which waits for the module's
// work, keeps the last one.
TEST_F(ChatWorkflowsWiringTest, ALargeEditIsWrittenOffTheFrameAndKeptByTheClose) {
  auto state = Build();
  Create(*state, "Long", false);
  // What the creation itself wrote lands first: the history read below is the new workflow's.
  wiring_test::Settle(*state);
  const std::string id = *state->OpenWorkflowId;
  auto& page = *state->WorkflowsPage;
  auto& canvas = *page.Canvas();
  const std::string blank = state->WorkflowEdits->Current();
  const auto snapshot = [&] { return WorkflowGraphSnapshot::Write(canvas.Graph()); };
  const auto draft = [&] { return state->WorkflowDrafts->Load(id).Text; };

  canvas.SetGraph(WorkflowDocumentMapper::ToGraph(workflow_shapes::LaidOut(workflow_shapes::Chain(5000))));
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::AddNode, "paste", "Paste 5000 steps"});
  EXPECT_TRUE(state->WorkflowEdits->Current() == blank) << "written on the frame that made the edit";
  EXPECT_FALSE(draft()) << "written on the frame that made the edit";
  const std::string pasted = snapshot();
  ASSERT_TRUE(
      wiring_test::ModuleFramesUntil(*state, [&] { return state->WorkflowEdits->Current() == pasted; }));
  EXPECT_TRUE(draft() == pasted);

  // A step moved, undone before its snapshot could land, then redone.
  WorkflowGraphNode& moved = *canvas.Graph().Nodes[7];
  moved.X += 300;
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::MoveNodes, "move", "Move 1 step"});
  const std::string afterMove = snapshot();
  // The undo's snapshot is read off the frame and lands on it.
  ChatWorkflowsWiring::UndoRedo(state, false);
  EXPECT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return snapshot() == pasted; }));
  ChatWorkflowsWiring::UndoRedo(state, true);
  EXPECT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return snapshot() == afterMove; }));

  // The last edit of all, then the close's wait for the module's work: the draft holds it.
  canvas.Graph().Nodes[9]->Y += 500;
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::MoveNodes, "move again", "Move 1 step"});
  const std::string last = snapshot();
  base::Task<> closing = state->Work->WhenIdleAsync();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return closing.IsCompleted(); }));
  state->WorkflowDrafts->WaitForWrites();
  module_test::ChatHost again(folder_.Path());
  auto reopened = again.Build();
  OpenOnFrames(reopened, id);
  EXPECT_TRUE(WorkflowGraphSnapshot::Write(reopened->WorkflowsPage->Canvas()->Graph()) == last);
  wiring_test::Settle(*reopened);
}

// Undos of a large canvas: the history steps back at once, one step a press, and the snapshot is read
// off the frame: the canvas takes only the last of undos pressed in a row, once; an edit made before an
// undo's snapshot lands is newer, and the undo does not land over it.
TEST_F(ChatWorkflowsWiringTest, UndosOfALargeCanvasAreReadOffTheFrameAndAnEditMeanwhileWins) {
  auto state = Build();
  Create(*state, "Long", false);
  wiring_test::Settle(*state);
  auto& page = *state->WorkflowsPage;
  auto& canvas = *page.Canvas();
  const auto snapshot = [&] { return WorkflowGraphSnapshot::Write(canvas.Graph()); };
  canvas.SetGraph(WorkflowDocumentMapper::ToGraph(workflow_shapes::LaidOut(workflow_shapes::Chain(5000))));
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::AddNode, "paste", "Paste 5000 steps"});
  std::vector<std::string> after{snapshot()};
  for (int edit = 0; edit < 4; ++edit) {
    canvas.Graph().Nodes[static_cast<std::size_t>(edit)]->X += 300;
    page.Edited.Invoke(
        WorkflowEdit{WorkflowEditKind::MoveNodes, "move " + std::to_string(edit), "Move 1 step"});
    after.push_back(snapshot());
  }
  int replaced = 0;
  const auto counting = canvas.GraphReplaced.SubscribeScoped([&] { ++replaced; });

  // Three undos pressed before any frame, the last edits still on their way to the history.
  for (int press = 0; press < 3; ++press) ChatWorkflowsWiring::UndoRedo(state, false);
  EXPECT_TRUE(snapshot() == after[4]) << "read on the frame of the press";
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return state->Work->PendingCount() == 0; }));
  EXPECT_TRUE(snapshot() == after[1]);
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(state->WorkflowEdits->Current() == after[1]);

  // An undo, then a step moved before its snapshot lands: the move stays, and undoing it goes back.
  ChatWorkflowsWiring::UndoRedo(state, false);
  canvas.Graph().Nodes[40]->Y += 200;
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::MoveNodes, "move late", "Move 1 step"});
  const std::string moved = snapshot();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return state->Work->PendingCount() == 0; }));
  EXPECT_TRUE(snapshot() == moved);
  EXPECT_TRUE(state->WorkflowEdits->Current() == moved);
  ChatWorkflowsWiring::UndoRedo(state, false);
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return state->Work->PendingCount() == 0; }));
  EXPECT_TRUE(snapshot() == after[0]);
  wiring_test::Settle(*state);
}

// What 30 edit pairs (a step dragged, then one deleted) of a large canvas keep once they have landed:
// the history holds each edit's changed pieces, not a snapshot an edit, and nothing waits to be
// written or read.
TEST_F(ChatWorkflowsWiringTest, EditPairsOfALargeCanvasKeepWhatTheyChanged) {
  auto state = Build();
  Create(*state, "Long", false);
  wiring_test::Settle(*state);
  auto& page = *state->WorkflowsPage;
  auto& canvas = *page.Canvas();
  canvas.SetGraph(WorkflowDocumentMapper::ToGraph(workflow_shapes::LaidOut(workflow_shapes::Chain(5000))));
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::AddNode, "paste", "Paste 5000 steps"});
  wiring_test::Settle(*state);
  const std::size_t snapshot = WorkflowGraphSnapshot::Write(canvas.Graph()).size();
  for (std::size_t pair = 0; pair < 30; ++pair) {
    auto& dragged = *canvas.Graph().Nodes[pair * 13];
    dragged.X += 40;
    page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::MoveNodes, "move " + dragged.Id, "Move 1 step"});
    canvas.SetSelection(
        WorkflowSelection{.NodeIds = {canvas.Graph().Nodes[pair * 17 + 5]->Id}, .EdgeIds = {}});
    ASSERT_TRUE(canvas.OnKeyDown({tirsane::Key::Delete, tirsane::KeyModifiers::None}));
  }
  wiring_test::Settle(*state);
  EXPECT_EQ(state->WorkflowEdits->Count(), 62u);
  EXPECT_LT(state->WorkflowEdits->Bytes(), 3 * snapshot) << "one snapshot is " << snapshot << " bytes";
  EXPECT_FALSE(state->WorkflowEditSnapshots->Pending());
  EXPECT_EQ(state->WorkflowUndoRead, nullptr);
  EXPECT_TRUE(state->WorkflowEdits->Current() == WorkflowGraphSnapshot::Write(canvas.Graph()));
}

}  // namespace
}  // namespace modules::chat
