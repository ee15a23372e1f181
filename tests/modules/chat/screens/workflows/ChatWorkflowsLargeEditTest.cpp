#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ChatWorkflowsWiringFixture.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowShapes.h"

namespace modules::chat {
namespace {

// An edit of a canvas too large to write out within a frame: the frame that made it returns before its
// snapshot is written, and the history and the draft take it once it lands; an undo straight after an
// edit still undoes that edit, and a close, which waits for the module's work, keeps the last one.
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
  ChatWorkflowsWiring::UndoRedo(*state, false);
  EXPECT_TRUE(snapshot() == pasted);
  ChatWorkflowsWiring::UndoRedo(*state, true);
  EXPECT_TRUE(snapshot() == afterMove);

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

}  // namespace
}  // namespace modules::chat
