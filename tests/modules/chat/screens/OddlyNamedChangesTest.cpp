/*
 * Lists changes to chat panes and the workflow canvas as rows of a table, each pairing a label
 * with a lambda that makes one change on an element of the named type. Building the table only
 * stores the rows; the test then hands it whole to one shared check, which gives back the changes
 * that went unheard. The labels are plain strings, so the compiler ties none of them to the call
 * beside it: renaming a member means changing its label by hand.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "modules/chat/agents/skills/SkillEntry.h"
#include "modules/chat/contracts/ChatToolEvent.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/contracts/WorkflowSelection.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatToolLine.h"
#include "modules/chat/screens/CommandDrawer.h"
#include "modules/chat/screens/FindBar.h"
#include "modules/chat/screens/Lightbox.h"
#include "modules/chat/screens/StagedDrawer.h"
#include "modules/chat/screens/skills/SkillRow.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "tirsane/scene/OffThreadChangeTable.h"

namespace modules::chat {
namespace {

using tirsane::testing::ChangeOf;

// The chat's panes and the designer's canvas change what they show through members named outside the
// setters' verbs (the canvas's view through the surface it derives from, named by the canvas's kind):
// each is heard when it runs off the drawing thread.
TEST(OddlyNamedChanges, ChatMembersThatChangeAPaneAreHeardOffTheDrawingThread) {
  // A row takes the element's type, its label, a maker where one is needed, and the change. The
  // change gets the element by reference and doesn't own it. Another member is covered by adding a
  // row here; nothing below depends on the number or order of rows.
  const std::vector<tirsane::testing::OffThreadChange> rows = {
      ChangeOf<WorkflowCanvas>("WorkflowCanvas::ZoomAbout",
                               [](WorkflowCanvas& e) {
                                 e.ZoomAbout({40, 40}, 1.5f);
                               }),
      ChangeOf<WorkflowCanvas>("WorkflowCanvas::CenterOn",
                               [](WorkflowCanvas& e) {
                                 e.CenterOn({300, 200});
                               }),
      ChangeOf<WorkflowCanvas>("WorkflowCanvas::FitToView", [](WorkflowCanvas& e) { e.FitToView(); }),
      ChangeOf<WorkflowInspector>(
          "WorkflowInspector::Show",
          [](WorkflowInspector& e) { e.Show(WorkflowGraph(), WorkflowSelection::Empty()); }),
      ChangeOf<WorkflowInspector>("WorkflowInspector::Apply", [](WorkflowInspector& e) { e.Apply(); }),
      ChangeOf<WorkflowValidationFooter>("WorkflowValidationFooter::Apply",
                                         [](WorkflowValidationFooter& e) { e.Apply(); }),
      ChangeOf<WorkflowRunPane>("WorkflowRunPane::BeginRun",
                                [](WorkflowRunPane& e) { e.BeginRun("Triage"); }),
      ChangeOf<WorkflowRunPane>("WorkflowRunPane::EndRun",
                                [](WorkflowRunPane& e) { e.EndRun(true, false, "Sorted 3 tickets."); }),
      ChangeOf<WorkflowRunPane>("WorkflowRunPane::ShowPastRun",
                                [](WorkflowRunPane& e) { e.ShowPastRun("Ran yesterday."); }),
      ChangeOf<ChatActivityBlock>("ChatActivityBlock::BeginRun",
                                  [](ChatActivityBlock& e) { e.BeginRun("Reading"); }),
      ChangeOf<ChatToolLine>(
          "ChatToolLine::Update",
          [] {
            // A tool line is made here from an event, so this row brings its own maker, where the
            // others leave the making to ChangeOf. The event names no phase and keeps the default
            // one.
            return std::make_shared<ChatToolLine>(ChatToolEvent{"search", "orders"});
          },
          [](ChatToolLine& e) {
            // The two strings repeat those the line was made with, so the update differs only in
            // naming a phase.
            e.Update({"search", "orders", ChatToolPhase::Completed});
          }),
      ChangeOf<SkillRow>("SkillRow::Bind",
                         [](SkillRow& e) {
                           e.Bind({"notes", "Takes notes."});
                         }),
      ChangeOf<FindBar>("FindBar::Open", [](FindBar& e) { e.Open(); }),
      ChangeOf<FindBar>("FindBar::Close", [](FindBar& e) { e.Close(); }),
      ChangeOf<CommandDrawer>("CommandDrawer::Open",
                              [](CommandDrawer& e) {
                                // One entry whose callback does nothing: the drawer has something
                                // to list, and no command has an effect.
                                e.Open({{"/help", [] {}}});
                              }),
      ChangeOf<StagedDrawer>("StagedDrawer::Close", [](StagedDrawer& e) { e.Close(); }),
      ChangeOf<Lightbox>("Lightbox::Show", [](Lightbox& e) { e.Show(nullptr); }),
  };
  // The test asserts nothing itself, so a failure over an unheard change has to come from within
  // this call.
  const auto unheard = tirsane::testing::ExpectEveryChangeNamed(rows);
  // For the log only, with no say in the result: with all 17 rows heard it prints "0 of 17 chat
  // changes unheard".
  std::printf("%zu of %zu chat changes unheard\n", unheard.size(), rows.size());
}

}  // namespace
}  // namespace modules::chat
