#include "modules/accounting/screens/settlement/ReceivePaymentsPage.h"

#include <utility>

namespace modules::accounting {

namespace {

const MoneyListWords ReceiptWords{
    .Placeholder = "Search receipts\u2026",
    .Title = "Receive payments",
    .Subhead = "Money in, allocated across the invoices it settles.",
    .PrimaryLabel = "Receive a payment",
    .IdHeader = "Receipt",
    .PartyHeader = "Payer",
    .CountHeader = "Invoices",
    .Noun = "receipt",
    .Plural = "receipts",
    .TotalSuffix = " received",
    .EmptySentence =
        "No receipts yet. New receipt records money that arrived and allocates it to the payer's "
        "open invoice lines.",
    .FilteredEmpty = "No receipt matches the column filters.",
    .EmptyTitle = "Receipts",
    .DateLabel = "Received",
    .ReversedText = "This receipt was reversed. Everything it settled is open again."};

}  // namespace

ReceivePaymentsPage::ReceivePaymentsPage(std::shared_ptr<ISettlementQueries> queries)
    : MoneyListPage<Receipt>(std::move(queries), ReceiptWords) {}

const MoneyListWords& ReceivePaymentsPage::Words() {
  return ReceiptWords;
}

}  // namespace modules::accounting
