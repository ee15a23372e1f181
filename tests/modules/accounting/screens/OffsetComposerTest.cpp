/*
 * Exercises the offset screen's composer through its public surface: funding lines build up a pool
 * of money, cost lines draw it down, and posting raises an event with the resulting offset. The
 * fixture pairs one composer with a fake host and records posted offsets, so a test can tell a
 * refusal, which shows as a notice, from a post. Amounts change either by direct calls or by
 * clicking buttons and rows, and are read back from the shared line objects. Funding has to come
 * before applying, because the pool limits what a cost line can take.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormGrid.h"
#include "modules/accounting/screens/MoneyScreenFakes.h"
#include "modules/accounting/screens/settlement/OffsetComposer.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

class OffsetComposerTest : public ::testing::Test {
 protected:
  OffsetComposerTest() {
    tirsane::UiElement::Place(*composer, Rect::FromXYWH(0, 0, 1200, 700));
    posted =
        composer->PostRequested.SubscribeScoped([this](const Offset& offset) { offsets.push_back(offset); });
  }
  // Puts the line straight into the composer's own list and does not call Rebuild, so a test that
  // clicks rows by index has to call Rebuild first. Open amount and balance start equal. The
  // returned pointer is the same object the composer holds, so a test can read Amount from it
  // after a click.
  OffsetComposer::Line Add(bool applied, std::string document, std::string id, const char* open) {
    auto line = std::make_shared<OffsetLine>();
    line->DocumentId = std::move(document);
    line->Line =
        LineOf(std::move(id), (applied ? "Bill line " : "Invoice line ") + std::string(open), "1", open);
    line->OpenAmount = Dec(open);
    line->Balance = Dec(open);
    (applied ? composer->AppliedLines() : composer->FundingLines()).push_back(line);
    return line;
  }
  // Funding 100 and 50, cost 80, 60 and 30.
  void Typical() {
    Add(false, "INV-1", "L1", "100");
    Add(false, "INV-2", "L1", "50");
    Add(true, "BILL-1", "B1", "80");
    Add(true, "BILL-1", "B2", "60");
    Add(true, "BILL-2", "B3", "30");
    composer->Rebuild();
  }
  std::vector<std::string> Amounts(const std::vector<OffsetComposer::Line>& lines) {
    std::vector<std::string> amounts;
    for (const auto& line : lines) amounts.push_back(base::Format(line->Amount, "N2"));
    return amounts;
  }

  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  // Must stay below host: members are initialized in declaration order, and this initializer reads
  // host.
  std::shared_ptr<OffsetComposer> composer = std::make_shared<OffsetComposer>(host);
  std::vector<Offset> offsets;
  // Declared last so that it is destroyed first: the callback writes to offsets through this
  // fixture.
  base::EventSubscription posted;
};

TEST_F(OffsetComposerTest, ANewComposerRefusesToPostWhatNothingFunds) {
  EXPECT_EQ(composer->Summary()->Text(), "");
  // A new composer leaves the button enabled although nothing can be posted, so the press itself
  // has to be refused with a notice.
  EXPECT_TRUE(composer->PostButton()->IsEnabled());
  composer->PostButton()->Clicked.Invoke();
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text,
            "Nothing funds this offset \u2014 tick the invoice lines that pay for it.");
  EXPECT_EQ(host->notices[0].Severity, 2);
  EXPECT_TRUE(offsets.empty());

  // With no lines at all the totals come to zero, and from here on the button is disabled and
  // carries the refusal as its tooltip.
  composer->FundAllButton()->Clicked.Invoke();
  EXPECT_EQ(composer->Summary()->Text(), "Available 0.00   \u00B7   Applied 0.00   \u00B7   Unapplied 0.00");
  EXPECT_EQ(composer->PostingNote()->Text(), "");
  EXPECT_FALSE(composer->PostButton()->IsEnabled());
  EXPECT_EQ(composer->PostButton()->Tooltip(), composer->Refusal());
  EXPECT_TRUE(composer->Refusal().has_value());
}

TEST_F(OffsetComposerTest, FundingEveryLineAndApplyingDownSpendsThePool) {
  Typical();
  // The order matters: applying spends the pool that funding has just filled. The pool is 100 + 50
  // = 150; the cost lines take 80, then 60, and the last gets the remaining 10 of its 30.
  composer->FundAllButton()->Clicked.Invoke();
  composer->ApplyAllButton()->Clicked.Invoke();
  EXPECT_EQ(Amounts(composer->FundingLines()), (std::vector<std::string>{"100.00", "50.00"}));
  EXPECT_EQ(Amounts(composer->AppliedLines()), (std::vector<std::string>{"80.00", "60.00", "10.00"}));
  EXPECT_EQ(composer->Summary()->Text(),
            "Available 150.00   \u00B7   Applied 150.00   \u00B7   Unapplied 0.00");
  const std::string note = composer->PostingNote()->Text();
  EXPECT_NE(note.find("Posts 150.00 through 1-1250 Contra settlement control"), std::string::npos) << note;
  EXPECT_TRUE(composer->PostButton()->IsEnabled());
  EXPECT_EQ(composer->FundingRows().size(), 2u);
  // A partly covered line keeps an empty box, and its balance still reads the full 30.00 because
  // the applied 10.00 is shown separately.
  EXPECT_EQ(composer->AppliedRows()[2]->Text(),
            "[ ]  Bill line 30   cost 30.00   applied 10.00   balance 30.00");
}

TEST_F(OffsetComposerTest, FundAndApplyStayWithinTheOpenAmountAndThePool) {
  const auto funding = Add(false, "INV-1", "L1", "100");
  const auto cost = Add(true, "BILL-1", "B1", "80");
  struct Case {
    const char* asked;
    const char* funded;
  };
  // Requests are clamped to the range from zero to the open amount of 100: 250 becomes 100, -5
  // becomes 0, and 40 passes unchanged.
  for (const Case& c : {Case{"250", "100.00"}, Case{"-5", "0.00"}, Case{"40", "40.00"}}) {
    composer->Fund(funding, Dec(c.asked));
    EXPECT_EQ(base::Format(funding->Amount, "N2"), c.funded) << c.asked;
  }
  // 20 of the pool left: clicking the empty cost row takes 20 though 80 is open; nothing left takes 0.
  composer->Fund(funding, Dec("20"));
  // The lines were added after construction, so their rows have to be built before they can be
  // clicked by index.
  composer->Rebuild();
  composer->AppliedRows()[0]->Clicked.Invoke();
  EXPECT_EQ(base::Format(cost->Amount, "N2"), "20.00");
  composer->AppliedRows()[0]->Clicked.Invoke();
  EXPECT_EQ(base::Format(cost->Amount, "N2"), "0.00");
  composer->Fund(funding, Dec("0"));
  composer->AppliedRows()[0]->Clicked.Invoke();
  EXPECT_EQ(base::Format(cost->Amount, "N2"), "0.00");
  // A funded row clears on a click and funds its whole open amount on the next.
  composer->FundingRows()[0]->Clicked.Invoke();
  // Funding stands at 0 here, so the first click takes the whole 100 and the second clears it.
  EXPECT_EQ(base::Format(funding->Amount, "N2"), "100.00");
  composer->FundingRows()[0]->Clicked.Invoke();
  EXPECT_EQ(base::Format(funding->Amount, "N2"), "0.00");
}

TEST_F(OffsetComposerTest, APostedOffsetCarriesOnlyTheLinesThatTakePart) {
  Typical();
  composer->Fund(composer->FundingLines()[0], Dec("90"));
  composer->Apply(composer->AppliedLines()[0], Dec("80"));
  // Asks for 30, but the pool of 90 has already given 80 to the first line, so this one gets 10.
  composer->Apply(composer->AppliedLines()[2], Dec("30"));
  EXPECT_EQ(Amounts(composer->AppliedLines()), (std::vector<std::string>{"80.00", "0.00", "10.00"}));
  composer->PostButton()->Clicked.Invoke();
  // Nothing has marked the composer as posting, so a second press posts the same lines again,
  // under a new id.
  composer->PostButton()->Clicked.Invoke();
  ASSERT_EQ(offsets.size(), 2u);
  const Offset& offset = offsets[0];
  const std::string id = *offset.Id;
  EXPECT_EQ(id.size(), 8u);
  // The cast keeps a negative char from reaching isxdigit, whose argument must be representable as
  // unsigned char.
  for (char c : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c)) << id;
  EXPECT_NE(*offsets[1].Id, id);
  // Lines with a zero amount are left out: INV-2 was never funded and B2 never applied, which
  // leaves one funding line and two cost lines.
  ASSERT_EQ(offset.Funding->size(), 1u);
  ASSERT_EQ(offset.Applied->size(), 2u);
  const Allocation& first = *(*offset.Applied)[0];
  // An allocation id joins the offset id, the document id and the line id, so lines of one offset
  // stay distinct.
  EXPECT_EQ(first.Id, id + "-BILL-1-B1");
  EXPECT_EQ(first.SettlementId, id);
  EXPECT_EQ(first.Kind, SettlementKind::Offset);
  EXPECT_EQ(first.LineId, "B1");
  EXPECT_EQ((*offset.Applied)[1]->Id, id + "-BILL-2-B3");
  EXPECT_EQ(offset.OrganizationId, "");
  EXPECT_TRUE(host->notices.empty());
}

TEST_F(OffsetComposerTest, WhilePostingASecondPressPostsNothing) {
  Typical();
  composer->FundAll();
  composer->ApplyAll();
  composer->SetPosting(true);
  EXPECT_FALSE(composer->PostButton()->IsEnabled());
  // Called directly, because the disabled button alone would not show that the composer itself
  // blocks a second post.
  composer->PostClicked();
  EXPECT_TRUE(offsets.empty());
  composer->SetPosting(false);
  composer->PostClicked();
  EXPECT_EQ(offsets.size(), 1u);
}

TEST_F(OffsetComposerTest, TheCollapseWidthDecidesWhetherTheSidesStandSideBySide) {
  Typical();
  tirsane::UiElement::Place(*composer, Rect::FromXYWH(0, 0, 700, 600));
  EXPECT_EQ(composer->SideBySide(), markup::RecordFormGrid::ColumnsFor(700) > 2);
  // The collapse width takes precedence over the placed width: the composer is still 700 wide, yet
  // it now goes by 1400.
  composer->SetCollapseWidth(1400);
  EXPECT_EQ(composer->SideBySide(), markup::RecordFormGrid::ColumnsFor(1400) > 2);
  EXPECT_TRUE(composer->SideBySide());
  composer->Layout();
  // Rules out a false match below: two headings that had never been laid out could both report a
  // top of 0.
  EXPECT_NE(composer->FundingHeading()->Bounds().Top, 0);
  EXPECT_EQ(composer->FundingHeading()->Bounds().Top, composer->CostHeading()->Bounds().Top);
  composer->SetCollapseWidth(500);
  composer->Layout();
  EXPECT_FALSE(composer->SideBySide());
  EXPECT_LT(composer->FundingHeading()->Bounds().Top, composer->CostHeading()->Bounds().Top);
}

TEST_F(OffsetComposerTest, DrawsThreeLinesOnEachSide) {
  Add(false, "INV-1001", "L1", "1200");
  Add(false, "INV-1002", "L1", "450.50");
  Add(false, "INV-1007", "L2", "80");
  Add(true, "BILL-201", "B1", "900");
  Add(true, "BILL-201", "B2", "610");
  Add(true, "BILL-204", "B3", "95.25");
  // Funding comes to 1730.50 and cost to 1605.25, so each cost line is covered in full and 125.25
  // stays unapplied.
  composer->FundAll();
  composer->ApplyAll();
  SavePage(composer, "accounting-offset-composer.png");
  EXPECT_TRUE(composer->SideBySide());
}

}  // namespace
}  // namespace accounting_screens_test
