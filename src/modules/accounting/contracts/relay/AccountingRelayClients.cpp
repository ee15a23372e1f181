/*
 * Writes the member definitions of the accounting relay clients by expanding one macro per port.
 * The headers above supply the class declarations, and the lists in AccountingOperations.h supply
 * the rows, so a change to a row alters the declaration and the definition together. Each client
 * passes its calls to its own port object, and they all share the same translation of faults.
 */
#include "modules/accounting/contracts/relay/AccountCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/AccountQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"
#include "modules/accounting/contracts/relay/BillCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/BillQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/BookAdministrationRelayClient.h"
#include "modules/accounting/contracts/relay/BookReadsRelayClient.h"
#include "modules/accounting/contracts/relay/ChargeCodeCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/ChargeCodeQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/ContactCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/ContactQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/DashboardQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/InvoiceCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/InvoiceQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/JournalCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/JournalQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/OrganizationCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/OrganizationQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/RateCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/RateQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/ReconcileCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/ReconcileQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/ReportQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/SampleLedgerQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/SettingsQueriesRelayClient.h"
#include "modules/accounting/contracts/relay/SettlementCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/SettlementQueriesRelayClient.h"

namespace modules::accounting {

// Each line expands to the port's wire types, its constructor and one method per row:
// InvoiceQueries gives four methods, for Roster, Totals, Open and CustomerChoices. The lines
// follow the order of QX_ACCOUNTING_PORTS but are not generated from it, so a new port needs its
// line here as well as its list and its client header. They must stay inside this namespace,
// because the macro writes the class names unqualified. No semicolon follows, since the expansion
// ends in function definitions.
QX_ACCOUNTING_RELAY_CLIENT_BODIES(InvoiceCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(BillCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(ContactCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(AccountCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(JournalCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(ReconcileCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(BookAdministration)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(OrganizationCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(ChargeCodeCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(RateCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(SettlementCommands)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(InvoiceQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(BillQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(ContactQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(AccountQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(JournalQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(ReconcileQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(ReportQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(DashboardQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(OrganizationQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(ChargeCodeQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(RateQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(SettlementQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(SettingsQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(SampleLedgerQueries)
QX_ACCOUNTING_RELAY_CLIENT_BODIES(BookReads)

}  // namespace modules::accounting
