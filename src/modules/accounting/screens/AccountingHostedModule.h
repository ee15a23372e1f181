#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "markup/frames/PageTable.h"
#include "modules/accounting/contracts/settlement/SettlementKind.h"

namespace application {
class PendingWork;
}
namespace base {
class TimeProvider;
}
namespace tirsane {
class FrameDispatcher;
struct ShellDescription;
class UiElement;
}  // namespace tirsane

namespace modules::accounting {

class AccountingShell;
class BillsPage;
class ChargeCodesPage;
class ChartOfAccountsPage;
class ContactsPage;
class DashboardPage;
class IAccountingHostServices;
class IAccountingNavigator;
class IAccountingPermissions;
class IDashboardQueries;
class IJournalCommands;
class ISettlementCommands;
class InvoicesPage;
class JournalPage;
class OffsetComposer;
class OffsetsPage;
class OrganizationEditor;
class OrganizationsPage;
class RatesPage;
class ReceivePaymentsPage;
class ReconcilePage;
class ReportsPage;
class SampleLedgersPage;
class SendPaymentsPage;
class SettingsPage;
class TariffVersionDialog;
struct AccountingPeriod;
struct AccountingUseCases;
struct JournalEntry;
struct Offset;

// The composed module: its shell, every page, and the page each rail label shows.
struct AccountingApp {
  std::shared_ptr<AccountingShell> Shell;
  std::shared_ptr<DashboardPage> Dashboard;
  std::shared_ptr<InvoicesPage> Invoices;
  std::shared_ptr<BillsPage> Bills;
  std::shared_ptr<ContactsPage> Contacts;
  std::shared_ptr<ChartOfAccountsPage> ChartOfAccounts;
  std::shared_ptr<OrganizationsPage> Organizations;
  std::shared_ptr<accounting::OrganizationEditor> OrganizationEditor;
  std::shared_ptr<ChargeCodesPage> ChargeCodes;
  std::shared_ptr<RatesPage> Rates;
  std::shared_ptr<JournalPage> Journal;
  std::shared_ptr<ReconcilePage> Reconcile;
  std::shared_ptr<ReportsPage> Reports;
  std::shared_ptr<SettingsPage> Settings;
  std::shared_ptr<SampleLedgersPage> SampleLedgers;
  std::shared_ptr<ReceivePaymentsPage> ReceivePayments;
  std::shared_ptr<SendPaymentsPage> SendPayments;
  std::shared_ptr<OffsetsPage> Offsets;
  std::shared_ptr<accounting::OffsetComposer> OffsetComposer;
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> Pages;
  std::shared_ptr<application::PendingWork> Work;

  bool operator==(const AccountingApp&) const = default;
};

// The record editor shown in place of its list, and how to ask it to leave (as its own Cancel would).
struct EditorInPlace {
  std::shared_ptr<tirsane::UiElement> Page;
  std::shared_ptr<tirsane::UiElement> Roster;
  std::function<void()> RequestBack;
};

// The Accounting module as the host sees it: the shell and every page, loaded from the whole book in
// one pass, with every page event turned into port calls, other pages or host notices. Everything that
// touches a page runs on the frame thread; the work the pages start is tracked by the module's tracker,
// whose faults become error notices.
class AccountingHostedModule : public host::IHostedModule, public host::IPendingWorkSource {
 public:
  using NavigatorFactory =
      std::function<std::shared_ptr<IAccountingNavigator>(std::shared_ptr<AccountingShell>)>;
  using PermissionsList = std::vector<std::shared_ptr<IAccountingPermissions>>;

  AccountingHostedModule(std::shared_ptr<AccountingUseCases> useCases,
                         std::shared_ptr<IAccountingHostServices> host, NavigatorFactory navigatorFor,
                         std::shared_ptr<base::TimeProvider> clock,
                         std::shared_ptr<const PermissionsList> permissions,
                         std::shared_ptr<const tirsane::ShellDescription> shellDescription = nullptr,
                         std::shared_ptr<tirsane::FrameDispatcher> dispatcher = nullptr);
  ~AccountingHostedModule() override;

  std::string Key() const override { return "accounting"; }
  std::string Label() const override { return "Accounting"; }
  tirsane::IconGlyph Glyph() const override;
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  // Permissions first, then every read one after another; nothing is shown until all succeeded. A
  // failed read is shown on the dashboard and fails the load; a cancellation shows nothing.
  base::Task<> LoadAsync(base::CancellationToken cancellation) override;
  std::shared_ptr<application::PendingWork> Pending() const override;

  base::Task<> ReadAndShowAsync(base::CancellationToken cancellation);
  base::Task<> ReloadToDashboardAsync();

  // Asks the editor shown in place of a list to leave, as its Cancel would; nothing without one.
  void LeaveEditor();
  // The walk's "New invoice" opens an editor that every later selection would keep on screen.
  void AfterScreenDrawn() override { LeaveEditor(); }

  const AccountingApp& App() const { return app_; }
  const std::optional<EditorInPlace>& Editor() const { return editor_; }
  bool Editing() const;
  base::DateOnly Today() const { return today_; }

 private:
  void Compose();
  void WireRail();
  void WireSettlement();
  void Track(base::Task<> task);
  void Show(const std::shared_ptr<tirsane::UiElement>& page);
  void SelectPage(const std::shared_ptr<tirsane::UiElement>& page);
  std::shared_ptr<tirsane::UiElement> PageAt(std::int32_t index) const;
  void OnRailInvoked(std::int32_t index);
  void Left();
  void Place(EditorInPlace editor);
  void OpenInvoiceEditor(std::optional<struct InvoiceSummary> invoice);
  void OpenContactEditor(std::optional<struct Contact> contact);
  void OpenChargeCodeEditor(std::optional<struct ChargeCode> code);
  void ShowRateDialog(std::shared_ptr<TariffVersionDialog> dialog);
  void NotifyOnFrame(std::string text, int severity);

  base::Task<> PostOffsetAsync(Offset offset);
  base::Task<> ReverseSettlementAsync(SettlementKind kind, std::string id,
                                      std::shared_ptr<tirsane::UiElement> page);
  base::Task<> ReverseJournalAsync(JournalEntry entry);
  base::Task<> RebindAsync(AccountingPeriod period);
  base::Task<> RequerySettlementAsync(std::shared_ptr<tirsane::UiElement> first);

  std::shared_ptr<AccountingUseCases> useCases_;
  std::shared_ptr<IAccountingHostServices> host_;
  NavigatorFactory navigatorFor_;
  std::shared_ptr<base::TimeProvider> clock_;
  std::shared_ptr<IAccountingPermissions> permissions_;
  std::shared_ptr<const tirsane::ShellDescription> description_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  // Every page the module composes, and the rail rows they are routed under.
  markup::PageTable pages_;
  base::DateOnly today_;
  std::shared_ptr<IAccountingNavigator> navigator_;
  std::optional<EditorInPlace> editor_;
  std::shared_ptr<tirsane::UiElement> leaveTo_;
  std::shared_ptr<tirsane::UiElement> currentEditor_;
  AccountingApp app_;
};

}  // namespace modules::accounting
