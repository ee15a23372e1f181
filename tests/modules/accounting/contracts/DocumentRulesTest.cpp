/*
 * Checks the rules for invoices and bills: which actions a status allows, how payment terms become
 * a due date, and how chips, labels and due texts are worded. Most cases are tables in which an
 * empty entry stands for a permitted action or for no date. Enum numbers without a member are
 * tried as well, since each rule and name must still give a defined answer for them. Results are
 * compared as whole ActionState values, so the wording of a refusal is part of what is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/documents/BillWords.h"
#include "modules/accounting/contracts/documents/InvoiceRules.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"

namespace modules::accounting {
namespace {

// The outstanding amount does not follow the status. By default a Paid invoice still has 100
// outstanding, which is what lets the table below reach the allowed payment for Paid.
InvoiceSummary InvoiceIn(InvoiceStatus status, std::string_view outstanding = "100") {
  return InvoiceSummary{.Number = "INV-1",
                        .Customer = "ORG-1",
                        .Issued = base::DateOnly(2025, 3, 1),
                        .Due = base::DateOnly(2025, 3, 31),
                        .Amount = base::Decimal(100),
                        .Outstanding = base::Decimal::Parse(outstanding),
                        .Status = status};
}

// The life cycle as one table: each action by Draft, Sent, Paid, Void and a status number without a
// member; an empty cell is allowed.
TEST(DocumentRules, TheInvoiceLifeCycleOffersEachActionByStatus) {
  using Check = ActionState (*)(const InvoiceSummary&);
  // RecordPaymentState takes a pointer because it also accepts no invoice. This wrapper gives it
  // the signature of the other rules, and it must capture nothing to convert to a plain function
  // pointer.
  const auto recordPayment = [](const InvoiceSummary& invoice) {
    return InvoiceRules::RecordPaymentState(&invoice);
  };
  // Used for every status but Draft, including the number without a member.
  const char* editWhy = "A sent invoice is corrected by credit note, not by editing.";
  const struct {
    const char* action;
    Check check;
    // The columns follow the order of the statuses array below, so a change to one needs the same
    // change to the other.
    const char* why[5];
  } rows[] = {
      {"edit", &InvoiceRules::EditState, {nullptr, editWhy, editWhy, editWhy, editWhy}},
      {"send",
       &InvoiceRules::SendState,
       {nullptr, nullptr, "A paid invoice is settled: there is nothing left to ask the customer for.",
        "A void invoice is kept for the record and is not sent.", nullptr}},
      {"record payment",
       recordPayment,
       {nullptr, nullptr, nullptr, "A void invoice takes no payment.", nullptr}},
      {"void",
       &InvoiceRules::VoidState,
       {"A draft is deleted instead.", nullptr, "A paid invoice is reversed by credit note.",
        "This invoice is already void.", nullptr}},
      {"delete",
       &InvoiceRules::DeleteState,
       {nullptr, "Only a draft can be deleted; void it instead.",
        "A paid invoice is reversed by credit note.", "A void invoice is kept for the record.",
        "A void invoice is kept for the record."}},
  };
  // The number 9 shows how each rule treats an unknown status: editing and deleting are refused,
  // while sending, recording a payment and voiding are allowed.
  const InvoiceStatus statuses[] = {InvoiceStatus::Draft, InvoiceStatus::Sent, InvoiceStatus::Paid,
                                    InvoiceStatus::Void, static_cast<InvoiceStatus>(9)};
  for (const auto& row : rows)
    for (int i = 0; i < 5; ++i) {
      const ActionState expected = row.why[i] ? ActionState::Refuse(row.why[i]) : ActionState::Allow();
      EXPECT_EQ(row.check(InvoiceIn(statuses[i])), expected) << row.action << " " << i;
    }
}

TEST(DocumentRules, APaymentIsRecordedOnlyOnWhatIsOutstanding) {
  // A null invoice is allowed, not refused.
  EXPECT_EQ(InvoiceRules::RecordPaymentState(nullptr), ActionState::Allow());
  const InvoiceSummary paid = InvoiceIn(InvoiceStatus::Paid, "0");
  EXPECT_EQ(InvoiceRules::RecordPaymentState(&paid), ActionState::Refuse("Nothing outstanding."));
  // An overpaid invoice counts as having nothing outstanding, so the test is for an amount above
  // zero, not for one that differs from zero.
  const InvoiceSummary over = InvoiceIn(InvoiceStatus::Sent, "-0.01");
  EXPECT_EQ(InvoiceRules::RecordPaymentState(&over), ActionState::Refuse("Nothing outstanding."));
  // Both refusals would fit here. The void one wins, so the status has to be checked before the
  // amount.
  const InvoiceSummary voided = InvoiceIn(InvoiceStatus::Void, "0");
  EXPECT_EQ(InvoiceRules::RecordPaymentState(&voided),
            ActionState::Refuse("A void invoice takes no payment."));
}

TEST(DocumentRules, PaymentTermsGiveTheDueDate) {
  // A February date in a leap year, so the end of the month is the 29th and 14 days later is the
  // 24th.
  const base::DateOnly issued(2024, 2, 10);
  // Case, outer spaces and repeated spaces after Net are ignored, and one sign is accepted, so
  // "Net -0" means the issue date. A negative count, a tab as separator, a thousands comma or
  // trailing words give no date. The count 2147483648 is one more than a 32-bit int can hold.
  const struct {
    const char* terms;
    std::optional<base::DateOnly> due;
  } cases[] = {
      {"  due on RECEIPT  ", issued},
      {"END OF MONTH", base::DateOnly(2024, 2, 29)},
      {"net   14", base::DateOnly(2024, 2, 24)},
      {"Net +14", base::DateOnly(2024, 2, 24)},
      {"Net 14 ", base::DateOnly(2024, 2, 24)},
      {"Net 0", issued},
      {"Net -0", issued},
      {"Net -1", std::nullopt},
      {"Net x", std::nullopt},
      {"Net", std::nullopt},
      {"Net14", std::nullopt},
      {"Net 14 days", std::nullopt},
      {"", std::nullopt},
      {"Net\t14", std::nullopt},
      {"Net 1,000", std::nullopt},
      {"Net 2147483648", std::nullopt},
      {"Net ++14", std::nullopt},
  };
  for (const auto& [terms, due] : cases)
    EXPECT_EQ(InvoiceRules::DueOn(terms, issued), due) << '"' << terms << '"';
  EXPECT_EQ(InvoiceRules::DueOn("End of month", base::DateOnly(2023, 2, 10)), base::DateOnly(2023, 2, 28));
  // December 9999 has no following month to step back from, so the last day must be found without
  // passing the largest date.
  EXPECT_EQ(InvoiceRules::DueOn("End of month", base::DateOnly(9999, 12, 1)), base::DateOnly(9999, 12, 31));
  EXPECT_EQ(InvoiceRules::DueOn("Net 0", base::DateOnly(9999, 12, 31)), base::DateOnly(9999, 12, 31));
  // Past the last date there is no due date rather than an error.
  EXPECT_EQ(InvoiceRules::DueOn("Net 60", base::DateOnly(9999, 12, 1)), std::nullopt);
  // This count still fits a 32-bit int, unlike the one in the table, so it is the date range that
  // rules it out.
  EXPECT_EQ(InvoiceRules::DueOn("Net 2147483647", issued), std::nullopt);
}

TEST(DocumentRules, TheChipSaysOverdueOnlyForASentInvoicePastItsDueDate) {
  // The same due date that InvoiceIn sets. An invoice is still Sent on that day and turns Overdue
  // one day later.
  const base::DateOnly due(2025, 3, 31);
  EXPECT_EQ(InvoiceIn(InvoiceStatus::Sent).Chip(due), "Sent");
  EXPECT_EQ(InvoiceIn(InvoiceStatus::Sent).Chip(due.AddDays(1)), "Overdue");
  // Thirty days late makes no difference to a draft or a paid invoice; both keep the name of their
  // status.
  EXPECT_EQ(InvoiceIn(InvoiceStatus::Draft).Chip(due.AddDays(30)), "Draft");
  EXPECT_EQ(InvoiceIn(InvoiceStatus::Paid).Chip(due.AddDays(30)), "Paid");
  EXPECT_EQ(InvoiceIn(static_cast<InvoiceStatus>(7)).Chip(due), "7");
}

TEST(DocumentRules, BillsSayWhenTheyAreDueAndNameTheirStatusAndKind) {
  const base::DateOnly today(2025, 3, 10);
  // Days from today to the due date, negative when it has passed. One day has its own wording on
  // each side: "tomorrow" and "1 day late".
  const struct {
    int days;
    const char* text;
  } cases[] = {{2, "in 2 days"}, {1, "tomorrow"}, {0, "today"}, {-1, "1 day late"}, {-10, "10 days late"}};
  // The bills are marked Paid to show that DueIn looks at the dates alone: a paid bill ten days
  // past due still reads "10 days late".
  for (const auto& [days, text] : cases)
    EXPECT_EQ((BillSummary{.Due = today.AddDays(days), .Status = BillStatus::Paid}).DueIn(today), text);
  EXPECT_EQ(BillWords::Of(BillStatus::ToApprove), "To approve");
  EXPECT_EQ(BillWords::Of(BillStatus::Approved), "Approved");
  EXPECT_EQ(BillWords::Of(BillStatus::Scheduled), "Scheduled");
  EXPECT_EQ(BillWords::Of(BillStatus::Paid), "Paid");
  EXPECT_EQ(BillWords::Of(BillKind::Invoice), "Invoice");
  EXPECT_EQ(BillWords::Of(BillKind::Credit), "Credit note");
  EXPECT_EQ(BillWords::Of(BillKind::Expense), "Expense");
  // An unknown number is printed as its digits, for a status and for a kind.
  EXPECT_EQ(BillWords::Of(static_cast<BillStatus>(9)), "9");
  EXPECT_EQ(BillWords::Of(static_cast<BillKind>(9)), "9");
}

TEST(DocumentRules, SummariesLabelTheirPartyAndDecideTheBillActions) {
  InvoiceSummary invoice = InvoiceIn(InvoiceStatus::Draft);
  EXPECT_EQ(invoice.CustomerName, "");
  // With no name the label falls back to the customer id.
  EXPECT_EQ(invoice.CustomerLabel(), "ORG-1");
  // Two spaces count as a name: the label tests for empty text and does not trim.
  invoice.CustomerName = "  ";
  EXPECT_EQ(invoice.CustomerLabel(), "  ");
  EXPECT_NE(invoice, InvoiceIn(InvoiceStatus::Draft));
  InvoiceSummary tenths = InvoiceIn(InvoiceStatus::Draft);
  tenths.Amount = base::Decimal::Parse("2.50");
  InvoiceSummary half = tenths;
  half.Amount = base::Decimal::Parse("2.5");
  // Amounts are equal by value, so 2.50 and 2.5 make equal invoices although they are written with
  // different decimal places.
  EXPECT_EQ(tenths, half);
  const BillSummary toApprove{.Vendor = "ORG-2", .Status = BillStatus::ToApprove, .HasDocument = false};
  // Approval needs both the ToApprove status and a document. Here the document is missing.
  EXPECT_FALSE(toApprove.CanApprove());
  EXPECT_EQ(toApprove.VendorLabel(), "ORG-2");
  EXPECT_TRUE((BillSummary{.Status = BillStatus::ToApprove, .HasDocument = true}).CanApprove());
  const BillSummary approved{.Status = BillStatus::Approved, .HasDocument = true};
  EXPECT_TRUE(approved.CanSchedule());
  // A document is not enough once the bill is approved; the next step is scheduling.
  EXPECT_FALSE(approved.CanApprove());
  // The name is still the two spaces set above, printed as they are. With the space after the
  // equals sign that makes three before the comma, and four before the closing brace.
  EXPECT_TRUE(invoice.ToString().ends_with("Status = Draft, CustomerName =   , CustomerLabel =    }"))
      << invoice.ToString();
}

}  // namespace
}  // namespace modules::accounting
