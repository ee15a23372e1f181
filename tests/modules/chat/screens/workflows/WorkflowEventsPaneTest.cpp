/*
 * Runs the events pane and the approval card each in a small scene and checks their text, layout
 * and answers. Rows posted to the pane wait until a frame lays it out; then they appear in Rows,
 * in Lines as wrapped text and in the count label, and AsText turns them into the log that the
 * copy button hands over. The card holds one approval at a time, from Ask until a button answers
 * it and Decided fires. PaneStage supplies the frames and clicks, so a test must draw a Frame
 * before it reads or clicks anything that depends on layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/screens/ElementTexts.h"
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// One element filling a scene of its own, drawn a frame at a time.
struct PaneStage {
  tirsane::UiScene Scene;
  std::unique_ptr<tirsane::gfx::Surface> Target;

  // The first frame is drawn here, after the root has its bounds, so child elements are already
  // laid out when a test begins.
  PaneStage(const std::shared_ptr<tirsane::UiElement>& root, int width, int height)
      : Target(tirsane::gfx::Surface::Create(width, height)) {
    Scene.SetRoot(root);
    Scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
    root->SetBounds(Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
    Frame();
  }
  void Frame() { Scene.Render(Target->Canvas(), 0.016f); }
  // Aims at the middle of the element's current bounds, so the element must have been laid out
  // since it last changed. The pointer is moved there before it is pressed and released.
  void Click(const tirsane::UiElement& element) {
    const tirsane::gfx::Point p{element.Bounds().MidX(), element.Bounds().MidY()};
    Scene.PointerMove(p);
    Scene.PointerDown({p});
    Scene.PointerUp({p});
  }
  // Writes the picture to the output folder given by the build. Nothing compares it, so a change
  // in looks alone won't fail a test.
  void Save(const std::string& name) const { Target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name); }
};

TEST(WorkflowEventsPaneTest, RowsPostedFromARunShowFromTheNextLayout) {
  auto pane = std::make_shared<WorkflowEventsPane>();
  PaneStage stage(pane, 520, 420);
  EXPECT_EQ(pane->CountLabel()->Text(), "");
  // The pane tells the user about the run and nothing else: its title, then the count once rows came.
  EXPECT_EQ(test::TextsIn(*pane), (std::vector<std::string>{"Events", ""}));

  // The thread holds its own shared pointer to the pane, as a run would that outlives the screen.
  std::thread run([pane] {
    pane->Post({0.5, "classify invoked", WorkflowEventTone::Step});
    pane->Post({1.25, "spam? \u2192 split (clean)", WorkflowEventTone::Routing});
    pane->Post({12.25, "gate waits for approval", WorkflowEventTone::Approval});
  });
  run.join();
  // All three posts are done after the join, yet no row shows: they are taken over during layout,
  // on the thread that draws.
  EXPECT_TRUE(pane->Rows().empty());
  pane->SetStreaming(true);
  stage.Frame();
  ASSERT_EQ(pane->Rows().size(), 3u);
  EXPECT_EQ(pane->CountLabel()->Text(), "3 \u00b7 newest last");
  // Streaming is on for this frame, and the exact list proves that it adds no text of its own.
  EXPECT_EQ(test::TextsIn(*pane), (std::vector<std::string>{"Events", "3 \u00b7 newest last"}));
  stage.Save("workflow-events.png");

  pane->Post({13, "done", WorkflowEventTone::Completion});
  // Clear must cover the row still waiting as well as the three shown; otherwise "done" would turn
  // up at the next layout.
  pane->Clear();
  stage.Frame();
  EXPECT_TRUE(pane->Rows().empty());
}

TEST(WorkflowEventsPaneTest, AsTextAndCopy) {
  auto pane = std::make_shared<WorkflowEventsPane>();
  PaneStage stage(pane, 520, 300);
  pane->Post({0.5, "classify invoked", WorkflowEventTone::Step});
  pane->Post({12.25, "done", WorkflowEventTone::Completion});
  pane->Post({123.456, "late", WorkflowEventTone::Step});
  stage.Frame();
  // Times have two decimals and are padded on the left to five characters, so 0.5 becomes " 0.50".
  // A longer one such as 123.46 takes the room it needs. Rows are separated by line breaks, with
  // none after the last.
  const std::string text = " 0.50s  classify invoked\n12.25s  done\n123.46s  late";
  EXPECT_EQ(pane->AsText(), text);
  std::vector<std::string> copied;
  stage.Click(*pane->CopyButton());  // no subscriber: nothing to hand over
  pane->CopyRequested.Subscribe([&](const std::string& t) { copied.push_back(t); });
  stage.Click(*pane->CopyButton());
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(copied[0], text);
}

// A failure's sentence is read whole: a row longer than the pane is wide goes on over more lines, and
// the rows after it move down by whole lines.
TEST(WorkflowEventsPaneTest, ALongRowWrapsInsteadOfBeingCut) {
  auto pane = std::make_shared<WorkflowEventsPane>();
  // The width of 300 is what forces the long message to wrap; the short rows around it must not be
  // affected.
  PaneStage stage(pane, 300, 420);
  pane->Post({0.5, "Classify invoked", WorkflowEventTone::Step});
  pane->Post({0.75,
              "Classify failed \u00b7 This build has no agent endpoint; set one in Settings \u203a Agents "
              "and run again.",
              WorkflowEventTone::Approval});
  pane->Post({0.8, "workflow failed at Classify", WorkflowEventTone::Approval});
  stage.Frame();
  const auto& lines = pane->Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 1u);
  EXPECT_GE(lines[1].size(), 3u) << "the long row takes three lines or more";
  std::string joined;
  // Lines break at spaces and drop the space there, so joining the pieces with one space must give
  // back the whole message. A lost or cut word would show here.
  for (const std::string& line : lines[1]) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(
      joined,
      "Classify failed \u00b7 This build has no agent endpoint; set one in Settings \u203a Agents and run "
      "again.");
  stage.Save("workflow-events-wrapped.png");
  // The copied log keeps each row on one line.
  const std::string copied = pane->AsText();
  // Three rows have two breaks between them; a wrapped line leaking into the log would raise the
  // count.
  EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 2);
}

TEST(WorkflowEventsPaneTest, EventRowsCompareNaNTimesAsEqual) {
  // NaN is unequal to itself under the built-in comparison, so a plain member-by-member equality
  // would make such a row differ from its own copy.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ((WorkflowEventRow{nan, "a", WorkflowEventTone::Step}),
            (WorkflowEventRow{nan, "a", WorkflowEventTone::Step}));
  EXPECT_NE((WorkflowEventRow{1, "a", WorkflowEventTone::Step}),
            (WorkflowEventRow{1, "a", WorkflowEventTone::Routing}));
  EXPECT_EQ((WorkflowEventRow{1.5, "go", WorkflowEventTone::Approval}).ToString(),
            "WorkflowEventRow { Seconds = 1.5, Text = go, Tone = Approval }");
}

TEST(WorkflowApprovalCardTest, AnswersTheHeldApprovalOnce) {
  auto card = std::make_shared<WorkflowApprovalCard>();
  PaneStage stage(card, 360, 116);
  std::vector<bool> decided;
  card->Decided.Subscribe([&](bool approved) { decided.push_back(approved); });
  // Nothing has been asked yet, so the buttons have empty bounds and can't be hit.
  EXPECT_EQ(card->ApproveButton()->Bounds(), Rect{});

  auto first = std::make_shared<ChatApproval>("Publish the digest?");
  auto second = std::make_shared<ChatApproval>("Publish the digest now?");
  card->Ask("Publish gate", first, "The digest goes to 40 subscribers.");
  // A second Ask replaces the approval held. The first is dropped without an answer, and whoever
  // waits on it gets neither yes nor no from the card.
  card->Ask("Publish gate", second, "The digest goes to 41 subscribers.");
  EXPECT_FALSE(first->Decided());
  stage.Frame();
  // The buttons end 12 above the bottom edge, 76 + 28 = 104 of 116, and stand 8 apart, as Approve
  // ends at 12 + 84 = 96.
  EXPECT_EQ(card->ApproveButton()->Bounds(), Rect::FromXYWH(12, 76, 84, 28));
  EXPECT_EQ(card->DenyButton()->Bounds(), Rect::FromXYWH(104, 76, 66, 28));
  stage.Save("workflow-approval-card.png");

  // Copied before the click, because the button loses its place once the approval is answered and
  // the repeated click needs the old spot.
  const Rect approve = card->ApproveButton()->Bounds();
  stage.Click(*card->ApproveButton());
  EXPECT_TRUE(second->Decided());
  EXPECT_TRUE(second->Approved());
  EXPECT_EQ(card->Approval(), nullptr);
  EXPECT_EQ(card->TitleLabel()->Text(), "");
  // The second click lands where Approve was; the idle card has nothing there.
  stage.Scene.PointerDown({{approve.MidX(), approve.MidY()}});
  stage.Scene.PointerUp({{approve.MidX(), approve.MidY()}});
  // A quick second click must not answer again: Decided has fired once, and the replaced approval
  // is still open.
  EXPECT_EQ(decided, std::vector<bool>{true});
  EXPECT_FALSE(first->Decided());

  auto third = std::make_shared<ChatApproval>("Quarantine?");
  card->Ask("Quarantine", third, "");
  stage.Frame();
  stage.Click(*card->DenyButton());
  EXPECT_TRUE(third->Decided());
  EXPECT_FALSE(third->Approved());
  // The card can be used again after an answer, and its one subscription receives both decisions
  // in order.
  EXPECT_EQ(decided, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace modules::chat
