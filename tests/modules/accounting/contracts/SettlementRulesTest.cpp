/*
 * Checks the arithmetic by which receipts and offsets settle document lines, and the texts that
 * refuse a settlement. Allocations tie an amount to a line or to a document as a whole, and the
 * open amounts of lines, documents, receipts and offsets all follow from them. Some results stop
 * at zero and others may go negative, so each kind is checked with more allocated than there is to
 * take. Where a result's scale matters, the check compares its text, because decimals that differ
 * only in scale are equal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"
#include "modules/accounting/contracts/settlement/OffsetPool.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/contracts/settlement/Outstanding.h"
#include "modules/accounting/contracts/settlement/Receipt.h"
#include "modules/accounting/contracts/settlement/SettleableDocument.h"
#include "modules/accounting/contracts/settlement/SettlementOutcome.h"
#include "modules/accounting/contracts/settlement/Spread.h"

namespace modules::accounting {
namespace {

// Keeps the scale as written, so Cash("50.00") and Cash("50") are equal but print differently.
base::Decimal Cash(std::string_view text) {
  return base::Decimal::Parse(text);
}

DocumentLine LineOf(std::string id, std::string_view quantity, std::string_view unitPrice) {
  return DocumentLine{.Id = std::move(id),
                      .Description = "Haulage",
                      .Quantity = Cash(quantity),
                      .UnitPrice = Cash(unitPrice)};
}

// A null line id makes an allocation to the document as a whole. The result is optional so that a
// list can mix these with null elements.
std::optional<Allocation> AllocatedTo(base::wire::NullableText lineId, std::string_view amount) {
  return Allocation{.Id = "A",
                    .SettlementId = "R1",
                    .Kind = SettlementKind::Receipt,
                    .DocumentId = "INV-1",
                    .LineId = std::move(lineId),
                    .Amount = Cash(amount),
                    .At = base::DateOnly(2025, 3, 1)};
}

base::wire::RecordList<Allocation> Allocations(std::vector<std::optional<Allocation>> items) {
  return base::wire::MakeList(std::move(items));
}

SettleableDocument DocumentOf(std::vector<std::optional<DocumentLine>> lines,
                              std::vector<std::optional<Allocation>> allocations) {
  return SettleableDocument{.Id = "INV-1",
                            .OrganizationId = "ORG-1",
                            .Lines = base::wire::MakeList(std::move(lines)),
                            .Allocations = Allocations(std::move(allocations))};
}

// Turns the open lines into pairs of id and printed amount, so a comparison covers their order and
// the scale of each amount.
std::vector<std::pair<std::string, std::string>> OpenLinesOf(const SettleableDocument& document) {
  std::vector<std::pair<std::string, std::string>> open;
  // OpenLines builds a new list on each call, so the local keeps that list alive for the whole
  // loop.
  const OpenLineList lines = document.OpenLines();
  for (const OpenLine& line : *lines) open.emplace_back(*line.Item1->Id, line.Item2.ToString());
  return open;
}

TEST(SettlementRules, ALineIsOpenByWhatItsOwnAllocationsLeaveEvenBelowZero) {
  // The line is worth 3 times 2.50, or 7.50. Its own allocations of 5 and 4 leave -1.50; those for
  // another line, for no line and the null element do not count.
  const DocumentLine line = LineOf("L1", "3", "2.50");
  EXPECT_EQ(line.Amount().ToString(), "7.50");
  const auto allocations =
      Allocations({AllocatedTo("L1", "5"), AllocatedTo("L1", "4"), AllocatedTo("L2", "1"),
                   AllocatedTo(std::nullopt, "1"), std::nullopt});
  EXPECT_EQ(Outstanding::OfLine(line, allocations).ToString(), "-1.50");
  // A null allocation list means nothing has been allocated, so the full amount is open.
  EXPECT_EQ(Outstanding::OfLine(line, nullptr), Cash("7.5"));
}

TEST(SettlementRules, DocumentLevelAllocationsLowerRemainingButNoLine) {
  // From a face of 150, the 30 on L1 and the 60 on the document leave 60. The 10 names a line the
  // document does not have, so it lowers nothing.
  const SettleableDocument document =
      DocumentOf({LineOf("L1", "1", "100"), LineOf("L2", "1", "50")},
                 {AllocatedTo("L1", "30"), AllocatedTo(std::nullopt, "60"), AllocatedTo("L9", "10")});
  EXPECT_EQ(document.Face(), Cash("150"));
  EXPECT_EQ(document.Remaining(), Cash("60"));
  EXPECT_TRUE(document.IsOpen());
  // The open lines add up to 120, twice what remains, because the 60 at document level is not
  // shared out among them.
  EXPECT_THAT(OpenLinesOf(document), testing::ElementsAre(std::pair<std::string, std::string>("L1", "70"),
                                                          std::pair<std::string, std::string>("L2", "50")));
  EXPECT_NE(document.OpenLines(), document.OpenLines());  // a new list on every read
  EXPECT_EQ(Outstanding::OfDocument(document.Lines, document.Allocations), document.Remaining());
}

TEST(SettlementRules, AnOverAllocatedDocumentRemainsZeroWithNoOpenLines) {
  // The 100 less 150 would be -50, but a document's remaining amount stops at zero, unlike a
  // single line's.
  const SettleableDocument over = DocumentOf({LineOf("L1", "1", "100")}, {AllocatedTo("L1", "150")});
  EXPECT_EQ(over.Remaining(), base::Decimal());
  EXPECT_FALSE(over.IsOpen());
  EXPECT_TRUE(over.OpenLines()->empty());
  // An over-allocated line lowers what the others leave open before the limit at zero.
  const SettleableDocument mixed =
      DocumentOf({LineOf("L1", "1", "100"), LineOf("L2", "1", "50")}, {AllocatedTo("L1", "130")});
  EXPECT_EQ(mixed.Remaining(), Cash("20"));
  EXPECT_THAT(OpenLinesOf(mixed), testing::ElementsAre(std::pair<std::string, std::string>("L2", "50")));
  // A document with nothing set has a zero face and an empty list of open lines, not a null one.
  const SettleableDocument empty{};
  EXPECT_EQ(empty.Face(), base::Decimal());
  EXPECT_TRUE(empty.OpenLines()->empty());
}

TEST(SettlementRules, SpreadFillsLinesInOrderUntilTheAmountRunsOut) {
  // Line a takes 40 and leaves 60, d takes 30 and leaves 30, and e gets only 30 of its 50. The
  // zero and negative lines are skipped, and -5 does not add to the amount left.
  const std::vector<LineAmount> lines = {
      {"a", Cash("40")}, {"b", Cash("0")}, {"c", Cash("-5")}, {"d", Cash("30")}, {"e", Cash("50")}};
  EXPECT_THAT(Spread::Down(lines, Cash("100")),
              testing::ElementsAre(LineAmount{"a", Cash("40")}, LineAmount{"d", Cash("30")},
                                   LineAmount{"e", Cash("30")}));
  // The lines can take only 70 of the 100. The other 30 is not reported, so a caller who needs it
  // has to subtract.
  const std::vector<LineAmount> two = {{"a", Cash("40")}, {"b", Cash("30")}};
  EXPECT_THAT(Spread::Down(two, Cash("100")),
              testing::ElementsAre(LineAmount{"a", Cash("40")}, LineAmount{"b", Cash("30")}));
  EXPECT_TRUE(Spread::Down(lines, Cash("0")).empty());
  EXPECT_TRUE(Spread::Down(lines, Cash("-10")).empty());
  // On a tie the amount left is taken, with its scale.
  const std::vector<LineAmount> tie = {{"a", Cash("40.00")}};
  EXPECT_EQ(Spread::Down(tie, Cash("40")).front().second.ToString(), "40");
}

// The smaller amount is taken but never less than zero, so -20 gives 0. On a tie the second
// argument comes back with its own scale: 50.00 and 50 give 50.
TEST(SettlementRules, APoolGivesWhatIsWantedUpToWhatIsLeft) {
  EXPECT_EQ(OffsetPool::Take(Cash("80"), Cash("50")), Cash("50"));
  EXPECT_EQ(OffsetPool::Take(Cash("30"), Cash("50")), Cash("30"));
  EXPECT_EQ(OffsetPool::Take(Cash("30"), Cash("-20")), Cash("0"));
  EXPECT_EQ(OffsetPool::Take(Cash("50.00"), Cash("50")).ToString(), "50");
}

TEST(SettlementRules, AnOffsetPostsOnlyWhenItsCostSideTakesExactlyItsFunding) {
  const auto offsetOf = [](std::vector<std::optional<Allocation>> funding,
                           std::vector<std::optional<Allocation>> applied) {
    return Offset{.Id = "OFF-1",
                  .OrganizationId = "ORG-1",
                  .At = base::DateOnly(2025, 3, 1),
                  .Funding = Allocations(std::move(funding)),
                  .Applied = Allocations(std::move(applied))};
  };
  // The order of the checks shows in the first case: it also spends 10 more than it has, yet the
  // missing funding is what gets reported. After that the two sums are compared: 1,200.50 against
  // 1,000.00 is too much, 999.99 leaves 0.01 unapplied, and 600 plus 400 matches 1000.00 despite
  // the scale.
  const struct {
    Offset offset;
    base::wire::NullableText refusal;
  } cases[] = {
      {offsetOf({}, {AllocatedTo("B1", "10")}),
       "Nothing funds this offset — tick the invoice lines that pay for it."},
      {offsetOf({AllocatedTo("I1", "1000")}, {AllocatedTo("B1", "1200.5")}),
       "The cost side takes 1,200.50 but only 1,000.00 is funded. A cost line can never take more than the "
       "invoices provide."},
      {offsetOf({AllocatedTo("I1", "1000")}, {AllocatedTo("B1", "999.99")}),
       "0.01 is funded and unapplied. An offset posts at nil unapplied — either apply it or fund less."},
      {offsetOf({AllocatedTo("I1", "600"), AllocatedTo("I2", "400")}, {AllocatedTo("B1", "1000.00")}),
       std::nullopt},
      // Funding that sums to zero still counts as funding.
      {offsetOf({AllocatedTo("I1", "0")}, {}), std::nullopt},
  };
  for (const auto& [offset, refusal] : cases)
    EXPECT_EQ(OffsetPool::Refuse(offset), refusal) << offset.ToString();
  // Picks its cases by index, so reordering the table would change what these two lines check.
  EXPECT_EQ(cases[2].offset.Unapplied(), Cash("0.01"));
  // An offset with nothing set is refused with the same text as one whose funding list is empty.
  EXPECT_EQ(OffsetPool::Refuse(Offset{}), cases[0].refusal);
}

TEST(SettlementRules, AnOffsettablePairNeedsBothSidesOpen) {
  // A negative side counts as closed, the same as zero, so -5 against 20 reports that nothing is
  // owed to you. When both sides are closed, one text covers both in place of either single one.
  const struct {
    const char* receivable;
    const char* payable;
    base::wire::NullableText refusal;
  } cases[] = {
      {"0", "0", "Neither role has anything open."},
      {"-5", "20", "Nothing is owed to you — an offset needs both sides."},
      {"20", "0", "Nothing is owed by you — an offset needs both sides."},
      {"20", "15", std::nullopt},
  };
  for (const auto& [receivable, payable, refusal] : cases) {
    const OffsettablePair pair{
        .OrganizationId = "ORG-1", .Name = "Acme", .Receivable = Cash(receivable), .Payable = Cash(payable)};
    EXPECT_EQ(pair.Refusal(), refusal) << receivable << " " << payable;
    EXPECT_EQ(pair.CanOffset(), !refusal.has_value());
  }
  // The smaller side limits the offset, so 20 against 15 gives 15. The round brackets keep the
  // macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(OffsettablePair(OffsettablePair{.Receivable = Cash("20"), .Payable = Cash("15")}).Offsettable(),
            Cash("15"));
  // On a tie the payable amount is returned, which shows in its scale of two decimals.
  EXPECT_EQ(OffsettablePair(OffsettablePair{.Receivable = Cash("15"), .Payable = Cash("15.00")})
                .Offsettable()
                .ToString(),
            "15.00");
}

TEST(SettlementRules, WhatAReceiptLeavesOnAccountIsNotLimitedAtZero) {
  Receipt receipt{.Id = "R1",
                  .OrganizationId = "ORG-1",
                  .Amount = Cash("100"),
                  .BankAccountCode = "1000",
                  .At = base::DateOnly(2025, 3, 1),
                  .Allocations = Allocations({AllocatedTo("L1", "60"), AllocatedTo("L2", "40")})};
  EXPECT_EQ(receipt.OnAccount(), base::Decimal());
  receipt.Allocations = Allocations({});
  EXPECT_EQ(receipt.OnAccount(), Cash("100"));
  // Allocating 130 of a receipt of 100 leaves -30, so over-allocation stays visible here instead
  // of being cut to zero.
  receipt.Allocations = Allocations({AllocatedTo("L1", "130")});
  EXPECT_EQ(receipt.OnAccount(), Cash("-30"));
}

TEST(SettlementRules, AnOutcomeIsPostedWheneverASettlementWasSaved) {
  // With both members set, the saved settlement decides and the refusal text does not undo it.
  const SettlementOutcome<Offset> both{.Saved = Offset{.Id = "OFF-1"}, .Refusal = "The install refused it."};
  EXPECT_TRUE(both.Posted());
  EXPECT_FALSE(SettlementOutcome<Offset>{.Refusal = "No."}.Posted());
  EXPECT_TRUE(both.ToString().starts_with("SettlementOutcome { Saved = Offset { Id = OFF-1"));
  EXPECT_TRUE(both.ToString().ends_with("Refusal = The install refused it., Posted = True }"));
}

TEST(SettlementRules, RecordsCompareStoredMembersByValueAndListsByIdentity) {
  const auto allocations = Allocations({AllocatedTo("L1", "10")});
  const Receipt a{.Id = "R1", .Amount = Cash("10.00"), .Allocations = allocations};
  Receipt b = a;
  b.Amount = Cash("10");
  EXPECT_EQ(a, b);
  // The new list has the same allocation in it, but the receipts differ because lists are compared
  // as objects.
  b.Allocations = Allocations({AllocatedTo("L1", "10")});
  EXPECT_NE(a, b);
  // The text form lists the computed members in place: money at its scale, dates as MM/dd/yyyy.
  const Offset offset{.Id = "O", .At = base::DateOnly(2025, 3, 1), .Funding = allocations};
  EXPECT_EQ(offset.ToString(),
            "Offset { Id = O, OrganizationId = , At = 03/01/2025, Funding = List<Allocation>, Applied = , "
            "Available = 10, Spent = 0, Unapplied = 10, IsReversed = False }");
}

}  // namespace
}  // namespace modules::accounting
