/*
 * Checks how reconciliations and reports work out their totals, labels and action states, and how
 * those values appear in JSON. Small builders turn text amounts into records, the tests hand them
 * to the rule functions, and the results are compared as whole records. Lists sit behind
 * pointer-like handles, which decides what a check proves: comparing Lines asks whether two
 * records share one list, while comparing *Lines asks whether the contents are equal. The rule
 * functions return new records, so several tests look at the input again after the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/books/ReconcileRules.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/ReportRules.h"

namespace modules::accounting {
namespace {

// Returns an optional because the lists hold optional elements, so a line can stand beside
// std::nullopt in one braced list. Leaving out entry makes an unmatched line, whereas passing ""
// makes a matched one.
std::optional<BankLine> StatementLine(const char* id, const char* amount,
                                      base::wire::NullableText entry = std::nullopt) {
  BankLine line{.Id = id,
                .Date = base::DateOnly(2025, 3, 3),
                .Description = "Transfer",
                .Amount = base::Decimal::Parse(amount)};
  line.MatchedEntryId = std::move(entry);
  return line;
}

// The balance is taken as text so that its decimal places survive: "100.00" is later written to
// JSON as 100.00, not 100.
Reconciliation ReconciliationOf(const char* balance, std::vector<std::optional<BankLine>> lines) {
  return Reconciliation{.Id = "REC-1",
                        .AccountCode = "1000",
                        .Period = "Mar 2025",
                        .StatementBalance = base::Decimal::Parse(balance),
                        .Lines = base::wire::MakeList(std::move(lines))};
}

TEST(BooksRules, AReconciliationFinishesWhenItsMatchedLinesExplainTheStatement) {
  // A difference in either direction blocks finishing, and the label shows its size without a
  // sign: 60.00 matched against 100.00 gives 40.00 out, and 112.5 against 100 gives 12.50 out. A
  // null line adds nothing, an empty entry id still counts as matched, and a record with no list
  // matches zero.
  const struct {
    Reconciliation reconciliation;
    const char* matched;
    // Also settles the CanFinish expectation: the bare word "Finish" means it can, and a label
    // with an amount means it can't.
    const char* label;
  } cases[] = {
      {ReconciliationOf("0", {}), "0", "Finish"},
      {ReconciliationOf("25", {}), "0", "Finish · 25.00 out"},
      {ReconciliationOf("100.00", {StatementLine("a", "60.00", "J1"), StatementLine("b", "40.00", "J2")}),
       "100.00", "Finish"},
      {ReconciliationOf("100.00", {StatementLine("a", "60.00", "J1"), StatementLine("b", "40.00")}), "60.00",
       "Finish · 40.00 out"},
      {ReconciliationOf("100", {StatementLine("a", "112.5", "J1"), std::nullopt}), "112.5",
       "Finish · 12.50 out"},
      {ReconciliationOf("-5", {StatementLine("a", "-5", "")}), "-5", "Finish"},
      {Reconciliation{.StatementBalance = base::Decimal(7)}, "0", "Finish · 7.00 out"},
  };
  for (const auto& [reconciliation, matched, label] : cases) {
    EXPECT_EQ(reconciliation.Matched(), base::Decimal::Parse(matched)) << label;
    EXPECT_EQ(reconciliation.FinishLabel(), label);
    EXPECT_EQ(reconciliation.CanFinish(), std::string(label) == "Finish");
  }
  // The row with 60.00 and 40.00 matched against 100.00. The sums keep two decimals, so the
  // difference is written as 0.00. The computed members come last, which lets the check on the
  // ending skip the lines.
  const std::string written = AccountingRelayJson::Default().Serialize(cases[2].reconciliation);
  EXPECT_TRUE(
      written.ends_with(R"("matched":100.00,"difference":0.00,"canFinish":true,"finishLabel":"Finish"})"))
      << written;
}

TEST(BooksRules, AcceptingAndUndoingMatchesGivesNewListsOfTheSameLines) {
  // The null in the middle checks that the rules step over an empty slot and keep the positions of
  // the lines around it.
  const Reconciliation open =
      ReconciliationOf("60", {StatementLine("a", "60"), std::nullopt, StatementLine("b", "5")});
  const MatchProposal proposal{.BankLineId = "a", .EntryId = "J1", .Amount = base::Decimal(60)};
  const Reconciliation accepted = ReconcileRules::Accept(open, proposal);
  EXPECT_EQ((*accepted.Lines)[0]->MatchedEntryId, "J1");
  EXPECT_EQ((*accepted.Lines)[2], (*open.Lines)[2]);
  EXPECT_FALSE((*accepted.Lines)[1]);
  // Accept must build a new line instead of changing the one in the list it was given, or the
  // earlier record would turn matched as well.
  EXPECT_FALSE((*open.Lines)[0]->IsMatched());
  // Undo is keyed by the bank line id, not by the entry id.
  const Reconciliation undone = ReconcileRules::Undo(accepted, "a");
  EXPECT_EQ(*undone.Lines, *open.Lines);
  // The lines are equal again, but the records differ because Undo made a new list and a record
  // compares its list by identity.
  EXPECT_NE(undone, open);
  // A new entry replaces the old; the line is committed once, with it.
  const Reconciliation replaced =
      ReconcileRules::Accept(accepted, MatchProposal{.BankLineId = "a", .EntryId = "J9"});
  // Line b and the null slot have no entry and are left out, so one pair remains.
  EXPECT_THAT(*ReconcileRules::Matches(replaced),
              testing::ElementsAre(std::optional<BankLineMatch>(BankLineMatch{"a", "J9"})));
  // An unknown line id still gives a new list, so a changed handle does not prove that a line was
  // matched.
  EXPECT_NE(ReconcileRules::Accept(open, MatchProposal{.BankLineId = "zz"}).Lines, open.Lines);
  // An empty entry id counts as a match and is committed as it stands.
  const Reconciliation empty = ReconcileRules::Accept(open, MatchProposal{.BankLineId = "b", .EntryId = ""});
  EXPECT_EQ(empty.Matched(), base::Decimal(5));
  EXPECT_THAT(*ReconcileRules::Matches(empty),
              testing::ElementsAre(std::optional<BankLineMatch>(BankLineMatch{"b", ""})));
  const Reconciliation none{};
  // Without a list Accept keeps the null, while Matches gives an empty list that can be
  // dereferenced at once.
  EXPECT_EQ(ReconcileRules::Accept(none, proposal).Lines, nullptr);
  EXPECT_TRUE(ReconcileRules::Matches(none)->empty());
}

// The heading fields are fixed, so reports built here share one basis line whatever lines they
// hold.
Report MarchReport(std::vector<std::optional<ReportLine>> lines) {
  return Report{.Statement = ReportStatement::ProfitAndLoss,
                .Period = "Mar 2025",
                .Basis = ReportBasis::Cash,
                .From = base::DateOnly(2025, 3, 1),
                .To = base::DateOnly(2025, 3, 31),
                .Lines = base::wire::MakeList(std::move(lines))};
}

TEST(BooksRules, AReportDescribesItselfAndExportsItsLines) {
  const Report report = MarchReport(
      {ReportLine{.Label = "Income", .Amount = base::Decimal(0)},
       ReportLine{
           .Label = "Freight", .Amount = base::Decimal::Parse("1002.5"), .AccountCode = "4000", .Depth = 2}});
  EXPECT_EQ(report.BasisLine(), "Profit and loss · Mar 2025 · Cash basis · 1 Mar 2025 to 31 Mar 2025");
  // The basis line comes first, then one row per report line with a tab before the amount. Each
  // depth level indents by two spaces, so depth 2 gives four, and 1002.5 is written as 1,002.50.
  EXPECT_THAT(*ReportRules::Export(report),
              testing::ElementsAre(report.BasisLine(), "Income\t0.00", "    Freight\t1,002.50"));
  EXPECT_THAT(*ReportRules::Export(MarchReport({})), testing::ElementsAre(report.BasisLine()));
  Report other = report;
  // A number without a member is kept, and its name falls back to the digits.
  other.Statement = static_cast<ReportStatement>(7);
  EXPECT_EQ(other.StatementName(), "7");
  // Drilling down needs an account code on a line that is not a total, so each of the first two
  // lines fails one condition.
  EXPECT_FALSE((ReportLine{.AccountCode = "4000", .IsTotal = true}).IsDrillable());
  EXPECT_FALSE((ReportLine{.Label = "Income"}).IsDrillable());
  EXPECT_TRUE((ReportLine{.AccountCode = "4000"}).IsDrillable());
}

TEST(BooksRules, OnlyAPeriodStatementWithAPriorPeriodCanBeCompared) {
  const ActionState trial =
      ActionState::Refuse("A trial balance is a point in time — there is no period to compare it with.");
  // The trial balance gets the same refusal with and without a prior period, so the kind of
  // statement is decided before the period is looked at.
  EXPECT_EQ(ReportRules::ComparativeState(ReportStatement::TrialBalance, true), trial);
  EXPECT_EQ(ReportRules::ComparativeState(ReportStatement::TrialBalance, false), trial);
  EXPECT_EQ(ReportRules::ComparativeState(ReportStatement::BalanceSheet, false),
            ActionState::Refuse("This is the first period in the book."));
  EXPECT_EQ(ReportRules::ComparativeState(ReportStatement::ProfitAndLoss, true), ActionState::Allow());
}

TEST(BooksRules, BooksRecordsWriteTheirComputedMembersAndNeverReadThem) {
  const base::wire::Context& json = AccountingRelayJson::Default();
  // The input claims isMatched but carries no entry id. The flag is worked out from the entry id,
  // so the claim is dropped on reading and false is written back.
  const auto line = json.Deserialize<BankLine>(R"({"id":"a","amount":5,"isMatched":true})");
  EXPECT_FALSE(line.IsMatched());
  EXPECT_EQ(
      json.Serialize(line),
      R"({"id":"a","date":"0001-01-01","description":null,"amount":5,"matchedEntryId":null,"isMatched":false})");
  const auto report = json.Deserialize<Report>(R"({"statement":7,"lines":[]})");
  // A missing list reads as null and an empty array as an empty list; the two must stay distinct.
  EXPECT_EQ(report.Comparative, nullptr);
  const std::string written = json.Serialize(report);
  EXPECT_NE(written.find(R"("lines":[],"comparative":null,"statementName":"7",)"), std::string::npos)
      << written;
  EXPECT_TRUE(json.Deserialize<Report>(R"({"comparative":[]})").Comparative->empty());
  EXPECT_EQ(json.Serialize(base::wire::EmptyList<std::optional<BankLineMatch>>()), "[]");
}

}  // namespace
}  // namespace modules::accounting
