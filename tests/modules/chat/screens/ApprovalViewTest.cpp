/*
 * Checks where the approval card puts its parts before and after a decision. Each case makes a new
 * ChatApproval, decides it or leaves it open, then builds the view, places it and lays it out.
 * Once decided, the result line takes the spot where the buttons stood.
 */
#include "modules/chat/screens/ApprovalView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modules/chat/contracts/ChatApproval.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

enum class Decision { None, Approve, Deny };

TEST(ApprovalView, TheDecidedResultLineIsFourteenHighUnderTheQuestion) {
  struct Case {
    Decision decision;
    std::string result;
  };
  for (const Case& c :
       {Case{Decision::None, ""}, Case{Decision::Approve, "● approved"}, Case{Decision::Deny, "× denied"}}) {
    auto approval = std::make_shared<ChatApproval>("Writes notes.md — allow write_file?");
    if (c.decision == Decision::Approve) approval->Approve();
    if (c.decision == Decision::Deny) approval->Deny();
    ApprovalView card(approval);
    tirsane::UiElement::Place(card, Rect::FromXYWH(20, 30, 400, 200));
    // Layout replaces the placed height of 200 with the height of the content, so bounds are read
    // only after it.
    card.Layout();
    const float question = card.Children()[0]->Bounds().Height();
    // Card top 30, padding 10, the question, then a gap of 6. With a question 20 high this gives
    // 66, so the card is 72 high while open and 60 once decided.
    const float a = 30 + 10 + question + 6;
    if (c.decision == Decision::None) {
      EXPECT_FALSE(card.ResultText()->IsVisible());
      EXPECT_EQ(card.ApproveButton()->Bounds(), Rect::FromXYWH(30, a, 84, 26));
      EXPECT_FLOAT_EQ(card.Bounds().Height(), a + 26 + 10 - 30);
      continue;
    }
    EXPECT_EQ(card.ResultText()->Text(), c.result);
    EXPECT_FALSE(card.ApproveButton()->IsVisible());
    const Rect line = card.ResultText()->Bounds();
    EXPECT_FLOAT_EQ(line.Top, a) << c.result;
    EXPECT_FLOAT_EQ(line.Height(), 14) << c.result;
    EXPECT_FLOAT_EQ(line.Width(), 400) << c.result;
    EXPECT_FLOAT_EQ(card.Bounds().Height(), a + 14 + 10 - 30) << c.result;
  }
}

}  // namespace
}  // namespace modules::chat
