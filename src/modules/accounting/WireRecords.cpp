// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/accounting/contracts/books/BankLine.h"
#include "modules/accounting/contracts/books/BankLineMatch.h"
#include "modules/accounting/contracts/books/BookSettings.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/PermissionRow.h"
#include "modules/accounting/contracts/books/Reconciliation.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/ReportLine.h"
#include "modules/accounting/contracts/books/SampleLedger.h"
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/dashboard/ActivityEntry.h"
#include "modules/accounting/contracts/dashboard/AttentionItem.h"
#include "modules/accounting/contracts/dashboard/Balances.h"
#include "modules/accounting/contracts/dashboard/BookProfile.h"
#include "modules/accounting/contracts/dashboard/CashflowMonth.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/dashboard/ProfitAndLoss.h"
#include "modules/accounting/contracts/dashboard/UnbalancedEntry.h"
#include "modules/accounting/contracts/documents/BillCreateOutcome.h"
#include "modules/accounting/contracts/documents/BillDetail.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/documents/ContactOutcome.h"
#include "modules/accounting/contracts/documents/DeliveryOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceBulkSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceCreateOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceDelivery.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceSendRefusal.h"
#include "modules/accounting/contracts/documents/InvoiceSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/documents/InvoiceTotals.h"
#include "modules/accounting/contracts/documents/InvoiceVoidResult.h"
#include "modules/accounting/contracts/documents/PayRunOutcome.h"
#include "modules/accounting/contracts/hosting/NavigationOutcome.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"
#include "modules/accounting/contracts/ledger/Posting.h"
#include "modules/accounting/contracts/parties/Address.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"
#include "modules/accounting/contracts/parties/ContactLink.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/OrganizationSite.h"
#include "modules/accounting/contracts/parties/PartyRole.h"
#include "modules/accounting/contracts/parties/SiteOutcome.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"
#include "modules/accounting/contracts/pricing/ChargeCodeOutcome.h"
#include "modules/accounting/contracts/pricing/RateOutcome.h"
#include "modules/accounting/contracts/pricing/Tariff.h"
#include "modules/accounting/contracts/pricing/TariffVersion.h"
#include "modules/accounting/contracts/settlement/Allocation.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"
#include "modules/accounting/contracts/settlement/Offset.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/contracts/settlement/Receipt.h"
#include "modules/accounting/contracts/settlement/SettleableDocument.h"

// Books records, the first of eight runs that follow the contracts folders in the order of the
// includes above, sorted by name within each run. A record whose header uses
// QX_WIRE_DESCRIBED_ONCE needs its line here too: the header keeps the sources that include it
// from making the table, so without this line none would supply it.
QX_WIRE_DESCRIBE(modules::accounting::BankLine);
// ReconcileRules::Matches fills this record by position, as BankLineMatch{line->Id,
// line->MatchedEntryId}. Both members are texts of one type, so swapping them in the header would
// still compile and put the entry's id where the bank line's belongs.
QX_WIRE_DESCRIBE(modules::accounting::BankLineMatch);
QX_WIRE_DESCRIBE(modules::accounting::BookSettings);
QX_WIRE_DESCRIBE(modules::accounting::MatchProposal);
QX_WIRE_DESCRIBE(modules::accounting::PermissionRow);
// Beside five stored members the table carries four computed ones, worked out from
// StatementBalance and Lines whenever they are asked for. Their method names are also wire names,
// so renaming one changes the JSON as well as the C++ callers.
QX_WIRE_DESCRIBE(modules::accounting::Reconciliation);
// The enumerations ReportStatement and ReportBasis hold no members and so have no line here;
// AccountingRelayJson.cpp declares them to its context directly.
QX_WIRE_DESCRIBE(modules::accounting::Report);
QX_WIRE_DESCRIBE(modules::accounting::ReportLine);
QX_WIRE_DESCRIBE(modules::accounting::SampleLedger);
// Dashboard records. A line here supplies only the member table: the context in
// AccountingRelayJson.cpp must declare the record as well, and its list separately where one
// travels, as with CashflowMonth and Records<CashflowMonth>.
QX_WIRE_DESCRIBE(modules::accounting::AccountingModuleTarget);
QX_WIRE_DESCRIBE(modules::accounting::AccountingPeriod);
QX_WIRE_DESCRIBE(modules::accounting::ActivityEntry);
QX_WIRE_DESCRIBE(modules::accounting::AttentionItem);
QX_WIRE_DESCRIBE(modules::accounting::Balances);
QX_WIRE_DESCRIBE(modules::accounting::BookProfile);
QX_WIRE_DESCRIBE(modules::accounting::CashflowMonth);
QX_WIRE_DESCRIBE(modules::accounting::DashboardSnapshot);
QX_WIRE_DESCRIBE(modules::accounting::ProfitAndLoss);
QX_WIRE_DESCRIBE(modules::accounting::UnbalancedEntry);
// Document records. In the relay context BillSummary, InvoiceSummary and InvoiceSendRefusal are
// also declared as lists, the other twelve only singly.
QX_WIRE_DESCRIBE(modules::accounting::BillCreateOutcome);
QX_WIRE_DESCRIBE(modules::accounting::BillDetail);
QX_WIRE_DESCRIBE(modules::accounting::BillSummary);
QX_WIRE_DESCRIBE(modules::accounting::ContactOutcome);
QX_WIRE_DESCRIBE(modules::accounting::DeliveryOutcome);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceBulkSendResult);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceCreateOutcome);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceDelivery);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceDetail);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceSendRefusal);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceSendResult);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceSummary);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceTotals);
QX_WIRE_DESCRIBE(modules::accounting::InvoiceVoidResult);
QX_WIRE_DESCRIBE(modules::accounting::PayRunOutcome);
// The one record of this file that AccountingRelayJson::Default does not declare, so that context
// can neither read nor write it. Having a table here does not make a record known there.
QX_WIRE_DESCRIBE(modules::accounting::NavigationOutcome);
// Ledger records. The chart's AccountTreeNode, which the relay context handles through shared
// pointers, has no line among them.
QX_WIRE_DESCRIBE(modules::accounting::Account);
QX_WIRE_DESCRIBE(modules::accounting::JournalEntry);
QX_WIRE_DESCRIBE(modules::accounting::Posting);
// Party records. The relay context declares Address and SiteOutcome only singly, the other six
// also as lists.
QX_WIRE_DESCRIBE(modules::accounting::Address);
QX_WIRE_DESCRIBE(modules::accounting::Contact);
QX_WIRE_DESCRIBE(modules::accounting::ContactDetail);
QX_WIRE_DESCRIBE(modules::accounting::ContactLink);
QX_WIRE_DESCRIBE(modules::accounting::Organization);
QX_WIRE_DESCRIBE(modules::accounting::OrganizationSite);
QX_WIRE_DESCRIBE(modules::accounting::PartyRole);
QX_WIRE_DESCRIBE(modules::accounting::SiteOutcome);
// Pricing records. ChargeCode, Tariff and TariffVersion are also declared as lists in the relay
// context, the two outcomes only singly.
QX_WIRE_DESCRIBE(modules::accounting::ChargeCode);
QX_WIRE_DESCRIBE(modules::accounting::ChargeCodeOutcome);
QX_WIRE_DESCRIBE(modules::accounting::RateOutcome);
QX_WIRE_DESCRIBE(modules::accounting::Tariff);
QX_WIRE_DESCRIBE(modules::accounting::TariffVersion);
// Settlement records. SettlementOutcome is a template and has no line here; the relay context
// declares it over Offset, Payment and Receipt, whose own tables come from this run.
QX_WIRE_DESCRIBE(modules::accounting::Allocation);
QX_WIRE_DESCRIBE(modules::accounting::DocumentLine);
QX_WIRE_DESCRIBE(modules::accounting::Offset);
QX_WIRE_DESCRIBE(modules::accounting::OffsettablePair);
QX_WIRE_DESCRIBE(modules::accounting::Payment);
QX_WIRE_DESCRIBE(modules::accounting::Receipt);
// To remove a record, take out its line, its include above and its entries in
// AccountingRelayJson.cpp together: once the header is gone, a name left behind in either source
// no longer compiles.
QX_WIRE_DESCRIBE(modules::accounting::SettleableDocument);
