#pragma once

#include <memory>

namespace base {
class ServiceProvider;
}

namespace modules::accounting {

class IAccountCommands;
class IAccountQueries;
class IBillCommands;
class IBillQueries;
class IBookAdministration;
class IBookReads;
class IChargeCodeCommands;
class IChargeCodeQueries;
class IContactCommands;
class IContactQueries;
class IDashboardQueries;
class IInvoiceCommands;
class IInvoiceQueries;
class IJournalCommands;
class IJournalQueries;
class IOrganizationCommands;
class IOrganizationQueries;
class IRateCommands;
class IRateQueries;
class IReconcileCommands;
class IReconcileQueries;
class IReportQueries;
class ISampleLedgerQueries;
class ISettingsQueries;
class ISettlementCommands;
class ISettlementQueries;

// The ports the accounting pages use, one reference each. The settlement ports are optional: a book
// without settlement leaves them null and the three settlement pages stay empty.
struct AccountingUseCases {
  std::shared_ptr<IBookReads> BookReads;
  std::shared_ptr<IInvoiceQueries> InvoiceQueries;
  std::shared_ptr<IInvoiceCommands> InvoiceCommands;
  std::shared_ptr<IBillQueries> BillQueries;
  std::shared_ptr<IBillCommands> BillCommands;
  std::shared_ptr<IContactQueries> ContactQueries;
  std::shared_ptr<IContactCommands> ContactCommands;
  std::shared_ptr<IAccountQueries> AccountQueries;
  std::shared_ptr<IAccountCommands> AccountCommands;
  std::shared_ptr<IJournalQueries> JournalQueries;
  std::shared_ptr<IJournalCommands> JournalCommands;
  std::shared_ptr<IReconcileQueries> ReconcileQueries;
  std::shared_ptr<IReconcileCommands> ReconcileCommands;
  std::shared_ptr<IOrganizationQueries> OrganizationQueries;
  std::shared_ptr<IOrganizationCommands> OrganizationCommands;
  std::shared_ptr<IChargeCodeQueries> ChargeCodeQueries;
  std::shared_ptr<IChargeCodeCommands> ChargeCodeCommands;
  std::shared_ptr<IRateQueries> RateQueries;
  std::shared_ptr<IRateCommands> RateCommands;
  std::shared_ptr<IReportQueries> ReportQueries;
  std::shared_ptr<IDashboardQueries> DashboardQueries;
  std::shared_ptr<ISettingsQueries> SettingsQueries;
  std::shared_ptr<ISampleLedgerQueries> SampleLedgerQueries;
  std::shared_ptr<IBookAdministration> BookAdministration;
  std::shared_ptr<ISettlementQueries> SettlementQueries;
  std::shared_ptr<ISettlementCommands> SettlementCommands;

  // Ports 1 to 24 are required (resolving fails as the provider fails); of the settlement ports the
  // first registered non-null implementation, else null.
  static std::shared_ptr<AccountingUseCases> Resolve(base::ServiceProvider& provider);
};

}  // namespace modules::accounting
