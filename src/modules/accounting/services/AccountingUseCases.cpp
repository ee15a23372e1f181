/*
 * Gathers the ports of the accounting pages from the service provider into one shared object, so
 * that a page needs only that object and not the provider. Resolve runs straight through: the
 * required ports are fetched first, each by a lookup that must succeed, and the two settlement
 * ports last, through FirstPresent, which tolerates their absence. The result holds shared
 * references, so the ports live at least as long as the object does.
 */
#include "modules/accounting/services/AccountingUseCases.h"

#include "base/ServiceProvider.h"
#include "modules/accounting/contracts/ports/IAccountCommands.h"
#include "modules/accounting/contracts/ports/IAccountQueries.h"
#include "modules/accounting/contracts/ports/IBillCommands.h"
#include "modules/accounting/contracts/ports/IBillQueries.h"
#include "modules/accounting/contracts/ports/IBookAdministration.h"
#include "modules/accounting/contracts/ports/IBookReads.h"
#include "modules/accounting/contracts/ports/IChargeCodeCommands.h"
#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/ports/IDashboardQueries.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/contracts/ports/IJournalCommands.h"
#include "modules/accounting/contracts/ports/IJournalQueries.h"
#include "modules/accounting/contracts/ports/IOrganizationCommands.h"
#include "modules/accounting/contracts/ports/IOrganizationQueries.h"
#include "modules/accounting/contracts/ports/IRateCommands.h"
#include "modules/accounting/contracts/ports/IRateQueries.h"
#include "modules/accounting/contracts/ports/IReconcileCommands.h"
#include "modules/accounting/contracts/ports/IReconcileQueries.h"
#include "modules/accounting/contracts/ports/IReportQueries.h"
#include "modules/accounting/contracts/ports/ISampleLedgerQueries.h"
#include "modules/accounting/contracts/ports/ISettingsQueries.h"
#include "modules/accounting/contracts/ports/ISettlementCommands.h"
#include "modules/accounting/contracts/ports/ISettlementQueries.h"

namespace modules::accounting {

namespace {

// Optional lookup: walks all registrations of the port and returns the first that is not null.
// Registrations of null, A and B give A; no registration, or only null ones, gives null and no
// exception.
template <class Port>
std::shared_ptr<Port> FirstPresent(base::ServiceProvider& provider) {
  // The shared pointer is returned by value, so the port stays alive after the list being walked
  // is gone.
  for (auto& port : provider.GetServices<Port>())
    if (port) return port;
  return nullptr;
}

}  // namespace

// A failure in any required lookup leaves through this method, and the partly filled object is
// dropped with it, so callers never see an incomplete set.
std::shared_ptr<AccountingUseCases> AccountingUseCases::Resolve(base::ServiceProvider& provider) {
  auto useCases = std::make_shared<AccountingUseCases>();
  // A port added to the struct needs a line here as well; without one its field stays null and
  // nothing reports it until a page uses it.
  useCases->BookReads = provider.GetRequiredService<IBookReads>();
  useCases->InvoiceQueries = provider.GetRequiredService<IInvoiceQueries>();
  useCases->InvoiceCommands = provider.GetRequiredService<IInvoiceCommands>();
  useCases->BillQueries = provider.GetRequiredService<IBillQueries>();
  useCases->BillCommands = provider.GetRequiredService<IBillCommands>();
  useCases->ContactQueries = provider.GetRequiredService<IContactQueries>();
  useCases->ContactCommands = provider.GetRequiredService<IContactCommands>();
  useCases->AccountQueries = provider.GetRequiredService<IAccountQueries>();
  useCases->AccountCommands = provider.GetRequiredService<IAccountCommands>();
  useCases->JournalQueries = provider.GetRequiredService<IJournalQueries>();
  useCases->JournalCommands = provider.GetRequiredService<IJournalCommands>();
  useCases->ReconcileQueries = provider.GetRequiredService<IReconcileQueries>();
  useCases->ReconcileCommands = provider.GetRequiredService<IReconcileCommands>();
  useCases->OrganizationQueries = provider.GetRequiredService<IOrganizationQueries>();
  useCases->OrganizationCommands = provider.GetRequiredService<IOrganizationCommands>();
  useCases->ChargeCodeQueries = provider.GetRequiredService<IChargeCodeQueries>();
  useCases->ChargeCodeCommands = provider.GetRequiredService<IChargeCodeCommands>();
  useCases->RateQueries = provider.GetRequiredService<IRateQueries>();
  useCases->RateCommands = provider.GetRequiredService<IRateCommands>();
  useCases->ReportQueries = provider.GetRequiredService<IReportQueries>();
  useCases->DashboardQueries = provider.GetRequiredService<IDashboardQueries>();
  useCases->SettingsQueries = provider.GetRequiredService<ISettingsQueries>();
  useCases->SampleLedgerQueries = provider.GetRequiredService<ISampleLedgerQueries>();
  useCases->BookAdministration = provider.GetRequiredService<IBookAdministration>();
  // The two settlement ports are looked up independently, so one can be set while the other is
  // null. Callers have to test the one they are about to use.
  useCases->SettlementQueries = FirstPresent<ISettlementQueries>(provider);
  useCases->SettlementCommands = FirstPresent<ISettlementCommands>(provider);
  return useCases;
}

}  // namespace modules::accounting
