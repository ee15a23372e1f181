/*
 * Fills a service collection with relay-backed implementations of the accounting ports. One relay
 * client goes in, and each port gets its own small client object built around it, stored as a
 * singleton under the port's interface type. Code that asks the provider for a port, such as
 * AccountingUseCases::Resolve or the agent toolset's factory, then reaches the relay without
 * knowing it. Nothing is deferred: the clients exist by the time the call returns, and they share
 * the one relay.
 */
#include "modules/accounting/services/AccountingRelayRegistration.h"

#include "base/Exceptions.h"
#include "modules/accounting/contracts/relay/AccountCommandsRelayClient.h"
#include "modules/accounting/contracts/relay/AccountQueriesRelayClient.h"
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
#include "modules/accounting/contracts/relay/SettlementStoreReadsRelayClient.h"

namespace modules::accounting {

// Calling this twice on one collection adds a second set of registrations, because nothing here
// checks for a port that is already present. A lookup of a single port is served by the later set,
// while code that enumerates a port sees both.
base::ServiceCollection& AccountingRelayRegistration::AddRelayedAccountingPorts(
    base::ServiceCollection* services, std::shared_ptr<application::RelayClient> relay) {
  // Both checks come before the first add, so a bad argument leaves the collection as it was and
  // never half filled.
  if (!services) throw base::ArgumentNullException("services");
  if (!relay) throw base::ArgumentNullException("relay");
  // In the ordinal order of the ports' names.
  services->AddSingleton<IAccountCommands>(std::make_shared<AccountCommandsRelayClient>(relay));
  // The relay is passed as a plain copy of the shared pointer on every line. Moving it into one of
  // these clients would leave the clients made after it with a null relay.
  services->AddSingleton<IAccountQueries>(std::make_shared<AccountQueriesRelayClient>(relay));
  services->AddSingleton<IBillCommands>(std::make_shared<BillCommandsRelayClient>(relay));
  services->AddSingleton<IBillQueries>(std::make_shared<BillQueriesRelayClient>(relay));
  // Ordinal order compares character codes, so Commands sorts before Queries, and Administration
  // before Reads. A new port goes where its interface name falls: an IBookCommands, for example,
  // would belong between this line and the next.
  services->AddSingleton<IBookAdministration>(std::make_shared<BookAdministrationRelayClient>(relay));
  services->AddSingleton<IBookReads>(std::make_shared<BookReadsRelayClient>(relay));
  services->AddSingleton<IChargeCodeCommands>(std::make_shared<ChargeCodeCommandsRelayClient>(relay));
  services->AddSingleton<IChargeCodeQueries>(std::make_shared<ChargeCodeQueriesRelayClient>(relay));
  services->AddSingleton<IContactCommands>(std::make_shared<ContactCommandsRelayClient>(relay));
  services->AddSingleton<IContactQueries>(std::make_shared<ContactQueriesRelayClient>(relay));
  services->AddSingleton<IDashboardQueries>(std::make_shared<DashboardQueriesRelayClient>(relay));
  services->AddSingleton<IInvoiceCommands>(std::make_shared<InvoiceCommandsRelayClient>(relay));
  services->AddSingleton<IInvoiceQueries>(std::make_shared<InvoiceQueriesRelayClient>(relay));
  services->AddSingleton<IJournalCommands>(std::make_shared<JournalCommandsRelayClient>(relay));
  services->AddSingleton<IJournalQueries>(std::make_shared<JournalQueriesRelayClient>(relay));
  services->AddSingleton<IOrganizationCommands>(std::make_shared<OrganizationCommandsRelayClient>(relay));
  services->AddSingleton<IOrganizationQueries>(std::make_shared<OrganizationQueriesRelayClient>(relay));
  services->AddSingleton<IRateCommands>(std::make_shared<RateCommandsRelayClient>(relay));
  services->AddSingleton<IRateQueries>(std::make_shared<RateQueriesRelayClient>(relay));
  services->AddSingleton<IReconcileCommands>(std::make_shared<ReconcileCommandsRelayClient>(relay));
  services->AddSingleton<IReconcileQueries>(std::make_shared<ReconcileQueriesRelayClient>(relay));
  services->AddSingleton<IReportQueries>(std::make_shared<ReportQueriesRelayClient>(relay));
  services->AddSingleton<ISampleLedgerQueries>(std::make_shared<SampleLedgerQueriesRelayClient>(relay));
  services->AddSingleton<ISettingsQueries>(std::make_shared<SettingsQueriesRelayClient>(relay));
  // AccountingUseCases treats the two settlement ports as optional and takes the first non-null
  // registration it finds. With these lines run, neither is left null there, and an implementation
  // registered before this call is the one it picks.
  services->AddSingleton<ISettlementCommands>(std::make_shared<SettlementCommandsRelayClient>(relay));
  services->AddSingleton<ISettlementQueries>(std::make_shared<SettlementQueriesRelayClient>(relay));
  // This port has no field in AccountingUseCases, so whoever needs it has to resolve it from the
  // provider directly.
  services->AddSingleton<ISettlementStoreReads>(std::make_shared<SettlementStoreReadsRelayClient>(relay));
  return *services;
}

}  // namespace modules::accounting
