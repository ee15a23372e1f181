#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/relay/RelayOperation.h"
#include "base/DateOnly.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/books/BookSettings.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/PermissionRow.h"
#include "modules/accounting/contracts/books/Reconciliation.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/SampleLedger.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceFilter.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/documents/InvoiceTotals.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"
#include "modules/accounting/contracts/pricing/Tariff.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/contracts/settlement/Receipt.h"
#include "support/ScriptedInstall.h"

namespace accounting_test {

// One haulage firm's book as its install would hold it on the morning the composed editions' fixed
// clock reads (14 Mar 2025): three monthly periods, a dashboard with figures, 30 invoices in every
// state (drafts, sent, overdue, paid, void), 12 bills in every state, 20 contacts, 15 organizations
// (customers, vendors and both), a chart of accounts, 8 charge codes with 6 tariffs, March's journal,
// an open bank reconciliation with proposals, a profit-and-loss report with its comparative, the book's
// settings, its permission table, the sample ledgers and the three settlement rosters.
struct AccountingData {
  base::DateOnly Today;
  std::vector<modules::accounting::AccountingPeriod> Periods;
  modules::accounting::DashboardSnapshot Dashboard;
  std::vector<modules::accounting::InvoiceSummary> Invoices;
  std::vector<modules::accounting::BillSummary> Bills;
  std::vector<modules::accounting::Contact> Contacts;
  std::vector<modules::accounting::Organization> Organizations;
  std::vector<modules::accounting::Account> Accounts;  // parents before their children
  std::vector<modules::accounting::ChargeCode> ChargeCodes;
  std::vector<modules::accounting::Tariff> Tariffs;
  std::vector<modules::accounting::JournalEntry> Journal;
  modules::accounting::Reconciliation Reconciliation;
  std::vector<modules::accounting::MatchProposal> Proposals;
  modules::accounting::Report Report;
  modules::accounting::BookSettings Settings;
  std::vector<modules::accounting::PermissionRow> Permissions;
  std::vector<modules::accounting::SampleLedger> Templates;
  std::vector<modules::accounting::Receipt> Receipts;
  std::vector<modules::accounting::Payment> Payments;
  std::vector<modules::accounting::OffsettablePair> Offsettable;

  static AccountingData Sample();

  // The totals the install works out over the invoices: what is open on sent invoices, and how many
  // are overdue and what they still owe.
  modules::accounting::InvoiceTotals Totals() const;
  // The invoices the roster answers for a filter (All leaves out void invoices, Overdue is sent and
  // due before `today`); a query matches the number or the customer's name, ignoring case.
  std::vector<modules::accounting::InvoiceSummary> InvoicesFor(modules::accounting::InvoiceFilter filter,
                                                               const std::string& query,
                                                               const base::DateOnly& today) const;
  std::optional<modules::accounting::InvoiceDetail> InvoiceDetailOf(const std::string& number) const;
  // The chart as root nodes with their children, built from the accounts' parent codes.
  std::vector<std::shared_ptr<modules::accounting::AccountTreeNode>> Tree() const;
};

// Scripts every read of the module "accounting" on `install` from `data` (the rosters filtered by their
// arguments, an invoice by its number), and the commands the agent tools give: a payment recorded, an
// invoice voided, a bill approved (refused without its document).
void ScriptAccounting(test_support::ScriptedInstall& install,
                      const AccountingData& data = AccountingData::Sample());

// Holds the next answers of `operation` until the returned hold is released, then gives what the
// scripted install gives for it (a list or record without arguments).
std::shared_ptr<test_support::HeldReply> HoldAccounting(
    test_support::ScriptedInstall& install, const application::RelayOperation& operation,
    const AccountingData& data = AccountingData::Sample());

// {"value": <value in the module's wire form>}.
template <class T>
std::string AccountingReply(const T& value) {
  return "{\"value\":" + modules::accounting::AccountingRelayJson::Default().Serialize(value) + "}";
}

}  // namespace accounting_test
