#include "modules/accounting/screens/settlement/SendPaymentsPage.h"

#include <utility>

namespace modules::accounting {

namespace {

const MoneyListWords PaymentWords{
    .Placeholder = "Search payments\u2026",
    .Title = "Send payments",
    .Subhead = "Money out, allocated across the bills it settles.",
    .PrimaryLabel = "Send a payment",
    .IdHeader = "Payment",
    .PartyHeader = "Payee",
    .CountHeader = "Bills",
    .Noun = "payment",
    .Plural = "payments",
    .TotalSuffix = " sent",
    .EmptySentence =
        "No payments yet. New payment records money sent and allocates it to the vendor's "
        "approved bill lines.",
    .FilteredEmpty = "No payment matches the column filters.",
    .EmptyTitle = "Payments",
    .DateLabel = "Paid",
    .ReversedText = "This payment was reversed. Every bill it settled is open again."};

}  // namespace

SendPaymentsPage::SendPaymentsPage(std::shared_ptr<ISettlementQueries> queries)
    : MoneyListPage<Payment>(std::move(queries), PaymentWords) {}

const MoneyListWords& SendPaymentsPage::Words() {
  return PaymentWords;
}

}  // namespace modules::accounting
