/*
 * Holds the fixed wording that AccountingToolset::Build attaches to its tools, kept apart from the
 * code that runs them.
 */
#pragma once

namespace modules::accounting {

// What a model reads of the Accounting tools: their descriptions and the questions the user is asked
// before a write.
struct AccountingToolTexts {
  // The filter words are typed by hand, while the parser accepts the names held in
  // EnumText<InvoiceFilter>; a changed enum needs this text changed too.
  static constexpr const char* ListInvoices =
      "Lists invoices. Optional filter: all, draft, sent, overdue, paid. Optional search over number and "
      "customer.";
  static constexpr const char* ReadInvoice = "Opens one invoice by number: status, amounts, and its lines.";
  static constexpr const char* InvoiceTotals =
      "The ledger-wide receivables band: outstanding, overdue count, overdue value. Filter-invariant.";
  static constexpr const char* Dashboard =
      "The dashboard in one read: balances, net income for the current period, unbalanced entries, and the "
      "attention queue.";
  // The statement and basis words need the same care. A missing basis means accrual, but a missing
  // statement is answered with the list of choices.
  static constexpr const char* RunReport =
      "Runs a statement. statement: profitandloss, balancesheet, trialbalance. period e.g. 'Aug 2026'. "
      "basis: accrual or cash.";
  static constexpr const char* RecordPayment =
      "Records a payment against an invoice. The status flips and the receivable drops when it settles in "
      "full.";
  static constexpr const char* VoidInvoice =
      "Voids an invoice. Irreversible; the number is kept, because a gap in a numbered sequence is a "
      "question.";
  static constexpr const char* ApproveBill =
      "Approves a bill for payment, by number. The service may refuse \u2014 the refusal is returned "
      "verbatim.";
  // The tool name inside each question repeats the name given in Build, so renaming a tool means
  // editing both places.
  static constexpr const char* RecordPaymentQuestion =
      "Record a payment against this invoice \u2014 allow record_invoice_payment?";
  static constexpr const char* VoidInvoiceQuestion =
      "Void an invoice (irreversible) \u2014 allow void_invoice?";
  static constexpr const char* ApproveBillQuestion = "Approve a bill for payment \u2014 allow approve_bill?";
};

}  // namespace modules::accounting
