/*
 * Builds the one shared context through which the accounting records are read and written as JSON.
 * Default sets the options, hands the context to seven helpers, one per area, that register that
 * area's records, record lists and enumerations, and then adds the plain value types itself.
 * Registration goes by exact C++ type, so a record, a list of it and an optional of it are
 * separate entries. The member tables of the plain records are compiled in WireRecords.cpp. After
 * the first call has finished, callers share the same const context.
 */
#include "modules/accounting/contracts/AccountingRelayJson.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "base/wire/Kinds.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/BankLine.h"
#include "modules/accounting/contracts/books/BankLineMatch.h"
#include "modules/accounting/contracts/books/BookSettings.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/PermissionRow.h"
#include "modules/accounting/contracts/books/Reconciliation.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/ReportBasis.h"
#include "modules/accounting/contracts/books/ReportLine.h"
#include "modules/accounting/contracts/books/ReportStatement.h"
#include "modules/accounting/contracts/books/SampleLedger.h"
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/dashboard/ActivityEntry.h"
#include "modules/accounting/contracts/dashboard/AttentionItem.h"
#include "modules/accounting/contracts/dashboard/AttentionKind.h"
#include "modules/accounting/contracts/dashboard/Balances.h"
#include "modules/accounting/contracts/dashboard/BookProfile.h"
#include "modules/accounting/contracts/dashboard/CashflowMonth.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/dashboard/ProfitAndLoss.h"
#include "modules/accounting/contracts/dashboard/UnbalancedEntry.h"
#include "modules/accounting/contracts/documents/BillCreateOutcome.h"
#include "modules/accounting/contracts/documents/BillDetail.h"
#include "modules/accounting/contracts/documents/BillKind.h"
#include "modules/accounting/contracts/documents/BillStatus.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/documents/ContactOutcome.h"
#include "modules/accounting/contracts/documents/DeliveryOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceBulkSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceCreateOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceDelivery.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceFilter.h"
#include "modules/accounting/contracts/documents/InvoiceSendRefusal.h"
#include "modules/accounting/contracts/documents/InvoiceSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceStatus.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/documents/InvoiceTotals.h"
#include "modules/accounting/contracts/documents/InvoiceVoidResult.h"
#include "modules/accounting/contracts/documents/PayRunOutcome.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/AccountFilter.h"
#include "modules/accounting/contracts/ledger/AccountKind.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"
#include "modules/accounting/contracts/ledger/Posting.h"
#include "modules/accounting/contracts/parties/Address.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"
#include "modules/accounting/contracts/parties/ContactLink.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/OrganizationSite.h"
#include "modules/accounting/contracts/parties/PartyRole.h"
#include "modules/accounting/contracts/parties/PartyShown.h"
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
#include "modules/accounting/contracts/settlement/SettlementKind.h"
#include "modules/accounting/contracts/settlement/SettlementOutcome.h"

namespace modules::accounting {
namespace {

// A record list is nullable at two levels: ReconcileRules tests the list before reading it and
// holds each element as an optional. Declaring the element does not cover the list, which is why
// many records appear below twice, bare and in Records.
template <class R>
using Records = base::wire::RecordList<R>;
using Node = std::shared_ptr<AccountTreeNode>;

// Reconciliations, reports, sample ledgers and the book's settings and permissions.
void DeclareBookTypes(base::wire::Context& context) {
  context.Declare<BookSettings, Reconciliation, Report, ReportBasis, ReportStatement>();
  context.Declare<Records<MatchProposal>, Records<BankLineMatch>, Records<PermissionRow>,
                  Records<SampleLedger>>();
  // The parts of the types above: Reconciliation::Lines needs Records<BankLine>, and Report's
  // Lines and Comparative share Records<ReportLine>. A member of a new type needs that type
  // declared as well, since the context knows no others.
  context.Declare<BankLine, BankLineMatch, MatchProposal, PermissionRow, ReportLine, SampleLedger,
                  Records<BankLine>, Records<ReportLine>>();
}

// The dashboard's snapshot and the module's reporting period.
void DeclareDashboardTypes(base::wire::Context& context) {
  context.Declare<DashboardSnapshot, AccountingPeriod, Balances, BookProfile, ProfitAndLoss>();
  // DashboardSnapshot, Balances, BookProfile and ProfitAndLoss are declared without a list;
  // sending several of one as a list needs a Records entry first.
  context.Declare<Records<AccountingPeriod>, Records<ActivityEntry>, Records<AttentionItem>,
                  Records<CashflowMonth>, Records<UnbalancedEntry>>();
  context.Declare<AccountingModuleTarget, ActivityEntry, AttentionItem, CashflowMonth, UnbalancedEntry,
                  AttentionKind>();
}

// Invoices and bills with the outcomes of their commands.
void DeclareDocumentTypes(base::wire::Context& context) {
  // std::optional<BillStatus> is a type apart from the bare BillStatus declared below, so each has
  // its own entry; the optional form can also stand for no status.
  context.Declare<InvoiceBulkSendResult, BillCreateOutcome, ContactOutcome, InvoiceCreateOutcome,
                  InvoiceSendResult, InvoiceVoidResult, PayRunOutcome, BillDetail, BillSummary,
                  InvoiceDelivery, InvoiceDetail, InvoiceSummary, InvoiceTotals, InvoiceFilter, BillKind,
                  std::optional<BillStatus>>();
  context.Declare<Records<BillSummary>, Records<InvoiceSummary>>();
  context
      .Declare<DeliveryOutcome, InvoiceSendRefusal, BillStatus, InvoiceStatus, Records<InvoiceSendRefusal>>();
}

// The ledger: accounts, the chart as its root nodes with their children, the journal.
void DeclareLedgerTypes(base::wire::Context& context) {
  context.Declare<Account, JournalEntry, AccountFilter, AccountKind>();
  // The chart is a List<Node> and not a Records list: a Node is a shared pointer, which can
  // already be null without an optional around it.
  context.Declare<Records<Account>, base::wire::List<Node>, Records<JournalEntry>>();
  // Holding nodes and their lists through shared pointers lets the tree contain itself to a depth
  // known only at run time. Each generation of children nests deeper in the JSON, so a deep chart
  // counts against the 64 levels of MaxDepth.
  context.Declare<Node, Posting, Records<Posting>, std::shared_ptr<AccountTreeNodes>>();
}

// Organizations with their roles and sites, contacts with their links.
void DeclarePartyTypes(base::wire::Context& context) {
  context
      .Declare<SiteOutcome, Contact, ContactDetail, Organization, OrganizationSite, PartyRole, PartyShown>();
  context.Declare<Records<Contact>, Records<ContactDetail>, Records<ContactLink>, Records<Organization>,
                  Records<OrganizationSite>>();
  // PartyRoleKind and PartyStatus have no include named after them above; they come in with the
  // other headers.
  context.Declare<Address, ContactLink, PartyRoleKind, PartyStatus, Records<PartyRole>>();
}

// Charge codes and dated tariffs.
void DeclarePricingTypes(base::wire::Context& context) {
  context.Declare<ChargeCodeOutcome, RateOutcome, ChargeCode, Tariff>();
  context.Declare<Records<ChargeCode>, Records<Tariff>>();
  context.Declare<TariffVersion, Records<TariffVersion>>();
}

// Receipts, payments and offsets with their allocations, and the documents they settle.
void DeclareSettlementTypes(base::wire::Context& context) {
  // Each SettlementOutcome instantiation is a distinct type, so an outcome over a further
  // settlement record needs its own entry here, along with the record itself.
  context.Declare<SettlementOutcome<Offset>, SettlementOutcome<Payment>, SettlementOutcome<Receipt>, Offset,
                  Payment, Receipt, SettlementKind>();
  context.Declare<Records<OffsettablePair>, Records<DocumentLine>, Records<Payment>, Records<Receipt>,
                  Records<SettleableDocument>>();
  context.Declare<Allocation, DocumentLine, OffsettablePair, SettleableDocument, Records<Allocation>,
                  OpenLineList, OpenLine>();
}

}  // namespace

// The initialiser runs on the first call, and the language makes threads that arrive meanwhile
// wait for it, so none sees a half-filled context. Later calls only return the reference.
const base::wire::Context& AccountingRelayJson::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    // This is static too because the lambda returns a reference to it; an automatic object would
    // be gone when the lambda ends. With these options an unmatched BankLine writes
    // "matchedEntryId":null and "isMatched":false; on read, "MatchedEntryId" does not match that
    // member, and a quoted "12.50" is not accepted as an Amount.
    static base::wire::Context built("AccountingRelayJson", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                             .CaseInsensitive = false,
                                                             .NumbersFromStrings = false,
                                                             .WriteNulls = true,
                                                             .Escaping = base::JsonEscaping::Default,
                                                             .MaxDepth = 64,
                                                             .FailurePosition = true});
    // All registration happens while the context is still non-const. Default hands it out as
    // const, so a type forgotten here cannot be added later by a caller.
    DeclareBookTypes(built);
    DeclareDashboardTypes(built);
    DeclareDocumentTypes(built);
    DeclareLedgerTypes(built);
    DeclarePartyTypes(built);
    DeclarePricingTypes(built);
    DeclareSettlementTypes(built);
    // Texts (a list of them may hold null), optional dates and the primitives.
    built.Declare<base::wire::List<base::wire::NullableText>, std::optional<base::DateOnly>>();
    // Plain values need entries just as records do: Decimal serves BankLine::Amount, bool
    // PermissionRow::Granted, NullableText the ids and DateOnly the dates that are always present.
    built.Declare<base::DateOnly, bool, base::Decimal, std::int32_t, base::wire::NullableText,
                  base::DateTimeOffset>();
    return built;
  }();
  return context;
}

}  // namespace modules::accounting
