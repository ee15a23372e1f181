/*
 * Builds the accounting pages, joins them to the shell, the rail and one another through event
 * subscriptions, and runs their asynchronous work through one tracker. The constructor settles the
 * permissions and today's date before Compose() hands them to the pages, and loading comes after
 * that. A rail click shows its page at once, unless an editor is on screen: then the target waits
 * in leaveTo_ until the editor closes and Left() goes there. Most handlers capture this, so the
 * module has to stay at one address and outlive the pages' events.
 */
#include "modules/accounting/screens/AccountingHostedModule.h"

#include <exception>
#include <utility>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/TimeProvider.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingNavigator.h"
#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"
#include "modules/accounting/contracts/ports/IAccountQueries.h"
#include "modules/accounting/contracts/ports/IBillQueries.h"
#include "modules/accounting/contracts/ports/IBookReads.h"
#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/ports/IDashboardQueries.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/contracts/ports/IJournalCommands.h"
#include "modules/accounting/contracts/ports/IJournalQueries.h"
#include "modules/accounting/contracts/ports/IOrganizationQueries.h"
#include "modules/accounting/contracts/ports/IRateQueries.h"
#include "modules/accounting/contracts/ports/IReconcileQueries.h"
#include "modules/accounting/contracts/ports/IReportQueries.h"
#include "modules/accounting/contracts/ports/ISampleLedgerQueries.h"
#include "modules/accounting/contracts/ports/ISettingsQueries.h"
#include "modules/accounting/contracts/ports/ISettlementCommands.h"
#include "modules/accounting/contracts/ports/ISettlementQueries.h"
#include "modules/accounting/screens/AccountingShell.h"
#include "modules/accounting/screens/books/ReconcilePage.h"
#include "modules/accounting/screens/books/ReportsPage.h"
#include "modules/accounting/screens/books/SampleLedgersPage.h"
#include "modules/accounting/screens/books/SettingsPage.h"
#include "modules/accounting/screens/dashboard/DashboardPage.h"
#include "modules/accounting/screens/documents/BillsPage.h"
#include "modules/accounting/screens/documents/InvoiceEditorPage.h"
#include "modules/accounting/screens/documents/InvoicesPage.h"
#include "modules/accounting/screens/ledger/ChartOfAccountsPage.h"
#include "modules/accounting/screens/ledger/JournalPage.h"
#include "modules/accounting/screens/parties/ContactEditorPage.h"
#include "modules/accounting/screens/parties/ContactsPage.h"
#include "modules/accounting/screens/parties/OrganizationEditor.h"
#include "modules/accounting/screens/parties/OrganizationsPage.h"
#include "modules/accounting/screens/pricing/ChargeCodeEditorPage.h"
#include "modules/accounting/screens/pricing/ChargeCodesPage.h"
#include "modules/accounting/screens/pricing/RatesPage.h"
#include "modules/accounting/screens/pricing/TariffVersionDialog.h"
#include "modules/accounting/screens/settlement/OffsetComposer.h"
#include "modules/accounting/screens/settlement/OffsetsPage.h"
#include "modules/accounting/screens/settlement/ReceivePaymentsPage.h"
#include "modules/accounting/screens/settlement/SendPaymentsPage.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "modules/accounting/services/AccountingUseCases.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::accounting {

namespace {

// An exception_ptr cannot be looked into directly, so the error is thrown again and caught by
// type. Anything not derived from std::exception gets the fixed text.
std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(application::PendingWork::BaseException(error));
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error.";
  }
}

}  // namespace

// The callback given to pages_ reads app_.Work only when it runs, which is why it can be handed
// over before Compose() has made the tracker.
AccountingHostedModule::AccountingHostedModule(
    std::shared_ptr<AccountingUseCases> useCases, std::shared_ptr<IAccountingHostServices> host,
    NavigatorFactory navigatorFor, std::shared_ptr<base::TimeProvider> clock,
    std::shared_ptr<const PermissionsList> permissions,
    std::shared_ptr<const tirsane::ShellDescription> shellDescription,
    std::shared_ptr<tirsane::FrameDispatcher> dispatcher)
    : useCases_(std::move(useCases)),
      host_(std::move(host)),
      navigatorFor_(std::move(navigatorFor)),
      clock_(std::move(clock)),
      description_(std::move(shellDescription)),
      dispatcher_(std::move(dispatcher)),
      pages_(dispatcher_, [this](base::Task<> task) { Track(std::move(task)); }) {
  // The parameters have been moved from by now, so the checks look at the members; permissions was
  // not moved and is checked itself. A null dispatcher is let through, and NotifyOnFrame() allows
  // for it.
  base::ThrowIfNull(useCases_, "useCases");
  base::ThrowIfNull(host_, "host");
  if (!navigatorFor_) throw base::ArgumentNullException("navigatorFor");
  base::ThrowIfNull(clock_, "clock");
  base::ThrowIfNull(permissions, "permissions");
  // The first entry that is not null wins. An empty list, or one of nulls only, leaves
  // permissions_ null, and LoadAsync() then skips loading them.
  for (const auto& candidate : *permissions)
    if (candidate) {
      permissions_ = candidate;
      break;
    }
  // Read once, in local time, and before Compose(), which passes the day to pages; editors and
  // rate dialogs opened later get the same value.
  today_ = base::DateOnly::FromDateTime(clock_->GetLocalNow().DateTime());
  Compose();
  // These subscriptions need the pages, so they can only follow Compose().
  app_.Reconcile->Finished.Subscribe([this] { Track(LoadAsync({})); });
  app_.Dashboard->RetryRequested.Subscribe([this] { Track(LoadAsync({})); });
  app_.SampleLedgers->Created.Subscribe([this] { Track(ReloadToDashboardAsync()); });
}

AccountingHostedModule::~AccountingHostedModule() = default;

tirsane::IconGlyph AccountingHostedModule::Glyph() const {
  return tirsane::IconGlyph::Branch;
}

std::shared_ptr<tirsane::ModuleShell> AccountingHostedModule::Shell() const {
  return app_.Shell;
}

std::shared_ptr<application::PendingWork> AccountingHostedModule::Pending() const {
  return app_.Work;
}

// Needs app_.Work, so nothing may be tracked before Compose() has created it.
void AccountingHostedModule::Track(base::Task<> task) {
  app_.Work->Track(std::move(task));
}

// Notices touch the host's scene, so a caller off the frame thread posts them there.
void AccountingHostedModule::NotifyOnFrame(std::string text, int severity) {
  if (dispatcher_ && !dispatcher_->IsOwnerThread()) {
    // The posted call holds the host and its own copy of the text but not the module, so it does
    // not depend on the module still being there when it runs.
    dispatcher_->Post([host = host_, text = std::move(text), severity] { host->Notify(text, severity); });
    return;
  }
  host_->Notify(std::move(text), severity);
}

// The order matters: the navigator factory takes the shell, the page table tracks through
// app_.Work, the subscriptions need the pages, and the first page is shown only when everything is
// wired.
void AccountingHostedModule::Compose() {
  auto& uc = *useCases_;
  app_.Shell = std::make_shared<AccountingShell>(description_);
  navigator_ = navigatorFor_(app_.Shell);
  app_.Work = std::make_shared<application::PendingWork>(
      [this](std::exception_ptr error) { NotifyOnFrame("That did not complete: " + MessageOf(error), 3); });

  // Registered in the rail's order; the table hands each page the dispatcher and tracks its work.
  app_.Dashboard = pages_.Add("Dashboard", std::make_shared<DashboardPage>(navigator_, host_));
  // RequeryOnFilter() gives back the page it receives, so registering, filtering and assigning
  // chain in one expression.
  app_.Invoices = pages_.RequeryOnFilter(pages_.Add(
      "Invoices", std::make_shared<InvoicesPage>(uc.InvoiceQueries, uc.InvoiceCommands, host_, today_)));
  app_.Bills = pages_.RequeryOnFilter(
      pages_.Add("Bills", std::make_shared<BillsPage>(uc.BillQueries, uc.BillCommands, host_, today_)));
  app_.Bills->SetPermissions(permissions_);
  app_.Contacts = pages_.RequeryOnFilter(
      pages_.Add("Contacts", std::make_shared<ContactsPage>(uc.ContactQueries, uc.ContactCommands, host_)));
  app_.ChartOfAccounts = pages_.RequeryOnFilter(
      pages_.Add("Chart of accounts",
                 std::make_shared<ChartOfAccountsPage>(uc.AccountQueries, uc.AccountCommands, host_)));
  app_.Organizations = pages_.RequeryOnFilter(pages_.Add(
      "Organizations",
      std::make_shared<OrganizationsPage>(uc.OrganizationQueries, uc.OrganizationCommands, host_)));
  // Added without a label: this editor is reached through Place(), not by choosing a destination
  // on the rail.
  app_.OrganizationEditor = pages_.Add(std::make_shared<OrganizationEditor>(uc.OrganizationCommands, host_));
  app_.ChargeCodes = pages_.RequeryOnFilter(pages_.Add(
      "Charge codes", std::make_shared<ChargeCodesPage>(uc.ChargeCodeQueries, uc.ChargeCodeCommands, host_)));
  app_.Rates =
      pages_.RequeryOnFilter(pages_.Add("Rates", std::make_shared<RatesPage>(uc.RateQueries, today_)));
  app_.Journal =
      pages_.RequeryOnFilter(pages_.Add("Journal", std::make_shared<JournalPage>(uc.JournalQueries, host_)));
  app_.Journal->SetPermissions(permissions_);
  app_.Reconcile = pages_.Add("Reconcile", std::make_shared<ReconcilePage>(uc.ReconcileCommands, host_));
  app_.Reconcile->SetPermissions(permissions_);
  app_.Reports =
      pages_.RequeryOnFilter(pages_.Add("Reports", std::make_shared<ReportsPage>(uc.ReportQueries, host_)));
  app_.Settings = pages_.Add("Settings", std::make_shared<SettingsPage>(uc.BookAdministration, permissions_));
  app_.SampleLedgers = pages_.Add(std::make_shared<SampleLedgersPage>(uc.BookAdministration, host_));
  app_.ReceivePayments =
      pages_.Add("Receive payments", std::make_shared<ReceivePaymentsPage>(uc.SettlementQueries));
  app_.SendPayments = pages_.Add("Send payments", std::make_shared<SendPaymentsPage>(uc.SettlementQueries));
  app_.Offsets = pages_.Add("Offsets", std::make_shared<OffsetsPage>(uc.SettlementQueries));
  app_.OffsetComposer = pages_.Add(std::make_shared<OffsetComposer>(host_));
  // Copies the labelled routes into the map that PageAt() and SelectPage() search, so it has to
  // come after the last labelled Add(). Editors added later are not in this map.
  for (const auto& route : pages_.Routes()) app_.Pages[route.Row] = route.Page;

  // The outcome is not read: a refusal is the navigator's (and the dashboard's) to show.
  auto navigate = [this](AccountingDestination destination) {
    // The navigator and the destination are parameters, not captures: a coroutine copies its
    // parameters into its frame, while the captures would die with this temporary lambda at the
    // end of the statement, before a suspended request resumes.
    Track([](std::shared_ptr<IAccountingNavigator> navigator, AccountingDestination to) -> base::Task<> {
      auto request = navigator->RequestAsync(std::move(to));
      co_await std::move(request);
    }(navigator_, std::move(destination)));
  };
  app_.Invoices->NavigationRequested.Subscribe(navigate);
  app_.Contacts->NavigationRequested.Subscribe(navigate);
  app_.Organizations->NavigationRequested.Subscribe(navigate);
  app_.ChargeCodes->NavigationRequested.Subscribe(navigate);
  app_.Journal->NavigationRequested.Subscribe(navigate);

  app_.Invoices->BulkSendRequested.Subscribe([this] { Track(app_.Invoices->SendTickedAsync()); });
  app_.Invoices->Deleted.Subscribe([this] { Track(app_.Invoices->RequeryAsync()); });

  // One organization editor serves every opening and is refilled by Edit() before it is shown,
  // whereas the invoice, contact and charge code editors are built anew each time.
  app_.Organizations->EditorRequested.Subscribe([this](const Organization& organization, bool isNew) {
    app_.OrganizationEditor->Edit(organization, isNew);
    auto editor = app_.OrganizationEditor;
    Place({editor, app_.Organizations, [editor] { editor->RequestBack(); }});
  });
  // The roster is shown first and Left() comes second, so a page held back by a rail click ends up
  // on top of it. Cancelling and saving both close this way.
  auto organizationsAgain = [this] {
    Show(app_.Organizations);
    Left();
  };
  app_.OrganizationEditor->Cancelled.Subscribe(organizationsAgain);
  app_.OrganizationEditor->Saved.Subscribe(
      [organizationsAgain](const Organization&) { organizationsAgain(); });

  app_.ChargeCodes->CreateRequested.Subscribe([this] { OpenChargeCodeEditor(std::nullopt); });
  app_.ChargeCodes->EditRequested.Subscribe([this](const ChargeCode& code) { OpenChargeCodeEditor(code); });
  app_.Contacts->CreateRequested.Subscribe([this] { OpenContactEditor(std::nullopt); });
  app_.Contacts->EditRequested.Subscribe([this](const Contact& contact) { OpenContactEditor(contact); });
  app_.Invoices->CreateRequested.Subscribe([this] { OpenInvoiceEditor(std::nullopt); });
  app_.Invoices->EditRequested.Subscribe(
      [this](const InvoiceSummary& invoice) { OpenInvoiceEditor(invoice); });
  // Either request can come while another page is selected, so the rail is first moved to
  // Invoices, the roster this editor returns to.
  auto newInvoice = [this] {
    app_.Shell->SelectDestination("Invoices");
    OpenInvoiceEditor(std::nullopt);
  };
  app_.Shell->NewInvoiceInvoked.Subscribe(newInvoice);
  app_.Dashboard->NewInvoiceRequested.Subscribe(newInvoice);

  // The handlers copy the tracker by value, so each dialog is given a tracker that does not hang
  // on this local reference.
  const auto& trackRates = pages_.Track();
  app_.Rates->NewVersionRequested.Subscribe([this, trackRates](const Tariff& tariff) {
    ShowRateDialog(TariffVersionDialog::NewVersion(useCases_->RateCommands, tariff, today_, trackRates));
  });
  app_.Rates->EndDateRequested.Subscribe([this, trackRates](const Tariff& tariff) {
    ShowRateDialog(TariffVersionDialog::EndDate(useCases_->RateCommands, tariff, today_, trackRates));
  });
  app_.Journal->ReverseRequested.Subscribe(
      [this](const JournalEntry& entry) { Track(ReverseJournalAsync(entry)); });

  // The page table got this page without a label, so the shell is given its name here.
  app_.Shell->Pages()["Sample ledgers"] = app_.SampleLedgers;

  WireRail();
  app_.Dashboard->PeriodChanged.Subscribe(
      [this](const AccountingPeriod& period) { Track(RebindAsync(period)); });
  WireSettlement();

  // The rail is wired by now. Show() follows so that the dashboard appears without relying on the
  // selection raising a change.
  app_.Shell->SelectDestination("Dashboard");
  Show(app_.Dashboard);
}

// Moving between the offset list and the composer works either way; filter requeries, reversals
// and real posting are wired only when SettlementCommands is present.
void AccountingHostedModule::WireSettlement() {
  app_.Offsets->ComposeRequested.Subscribe([this] { Show(app_.OffsetComposer); });
  app_.OffsetComposer->Cancelled.Subscribe([this] { Show(app_.Offsets); });
  if (!useCases_->SettlementCommands) {
    // Without commands nothing is posted, and the composer just gives way to the offset list.
    app_.OffsetComposer->PostRequested.Subscribe([this](const Offset&) { Show(app_.Offsets); });
    return;
  }
  pages_.RequeryOnFilter(app_.ReceivePayments);
  pages_.RequeryOnFilter(app_.SendPayments);
  pages_.RequeryOnFilter(app_.Offsets);
  app_.OffsetComposer->PostRequested.Subscribe(
      [this](const Offset& offset) { Track(PostOffsetAsync(offset)); });
  app_.ReceivePayments->ReverseRequested.Subscribe([this](const Receipt& receipt) {
    Track(ReverseSettlementAsync(SettlementKind::Receipt, receipt.Id.value_or(""), app_.ReceivePayments));
  });
  app_.SendPayments->ReverseRequested.Subscribe([this](const Payment& payment) {
    Track(ReverseSettlementAsync(SettlementKind::Payment, payment.Id.value_or(""), app_.SendPayments));
  });
}

void AccountingHostedModule::Show(const std::shared_ptr<tirsane::UiElement>& page) {
  app_.Shell->ShowPage(page);
}

// Looks a page up by identity and moves the rail to its label, leaving the showing to the caller.
// A page that is not in the map leaves the rail as it is.
void AccountingHostedModule::SelectPage(const std::shared_ptr<tirsane::UiElement>& page) {
  for (const auto& [label, shown] : app_.Pages)
    if (shown == page) {
      app_.Shell->SelectDestination(label);
      return;
    }
}

// Finds the page through the rail item's text, which must therefore equal the label used in
// Compose(); a text without a page gives null, and the click does nothing.
std::shared_ptr<tirsane::UiElement> AccountingHostedModule::PageAt(std::int32_t index) const {
  const auto& items = app_.Shell->Nav()->Items();
  // The item at index 0 never leads to a page. With five items, 1 to 4 are looked up, while 0 and
  // 5 give null.
  if (index <= 0 || index >= static_cast<std::int32_t>(items.size())) return nullptr;
  const auto found = app_.Pages.find(items[static_cast<std::size_t>(index)]->Text);
  return found == app_.Pages.end() ? nullptr : found->second;
}

// Closing an editor here does not clear editor_, so having one is not enough: it must also be the
// page the shell is showing.
bool AccountingHostedModule::Editing() const {
  return editor_ && editor_->Page && app_.Shell->CurrentPage() == editor_->Page;
}

void AccountingHostedModule::WireRail() {
  app_.Shell->Nav()->SelectionChanged().Subscribe([this](std::int32_t index) {
    // While an editor is open, OnRailInvoked() moves the rail back to the roster. Without this
    // test that change of selection would put the roster over the editor before it had agreed to
    // close.
    if (Editing()) return;
    if (auto page = PageAt(index)) Show(page);
  });
  app_.Shell->Nav()->ItemInvoked().Subscribe([this](std::int32_t index) { OnRailInvoked(index); });
}

// For example, clicking Bills while a contact is being edited stores Bills in leaveTo_, sets the
// rail back to Contacts and asks the editor to go back. Once it closes, Contacts is shown and
// Left() moves on to Bills.
void AccountingHostedModule::OnRailInvoked(std::int32_t index) {
  auto page = PageAt(index);
  if (!page) return;
  if (Editing()) {
    // Set before RequestBack(), which may close the editor at once and so reach Left(). A click on
    // the roster itself stores null, as closing leads there anyway.
    leaveTo_ = page == editor_->Roster ? nullptr : page;
    SelectPage(editor_->Roster);
    if (editor_->RequestBack) editor_->RequestBack();
    return;
  }
  // The selection handler may have shown the page already, in which case it is not shown twice.
  if (page != app_.Shell->CurrentPage()) Show(page);
}

// Finishes a rail click held back during editing. Call it after the roster is shown, or the roster
// would cover the page chosen.
void AccountingHostedModule::Left() {
  if (!leaveTo_) return;
  // Emptied before the page is shown, so the stored click is used once even if showing it leads
  // back here.
  auto page = std::move(leaveTo_);
  leaveTo_ = nullptr;
  SelectPage(page);
  Show(page);
}

// Makes the same back request as a rail click but stores no destination; without an editor on
// screen it does nothing.
void AccountingHostedModule::LeaveEditor() {
  if (Editing() && editor_->RequestBack) editor_->RequestBack();
}

// editor_ is replaced before the page is shown, so Editing() holds as soon as the shell has the
// page.
void AccountingHostedModule::Place(EditorInPlace editor) {
  editor_ = std::move(editor);
  Show(editor_->Page);
}

namespace {

// One shape for every editor shown in place of its roster: dispatcher, tracked work, and on close the
// roster again (requeried after a save), then wherever a rail click during editing asked to go.
template <class Editor, class Roster>
void WireEditorInPlace(const std::shared_ptr<Editor>& editor, const std::shared_ptr<Roster>& roster,
                       markup::PageTable& pages, std::function<void()> showRoster,
                       std::function<void()> left) {
  pages.Add(editor);
  // The handler holds the roster and not the editor, which would otherwise keep itself alive
  // through its own event. The roster is shown before its requery starts, and closing without a
  // save starts none.
  editor->Closed.Subscribe([roster, track = pages.Track(), showRoster](bool saved) {
    showRoster();
    if (saved) track(roster->RequeryAsync());
  });
  // Subscribed second because it counts on running after the roster is shown; the other way round,
  // the roster would replace the page the user had asked for.
  editor->Closed.Subscribe([left](bool) { left(); });
}

}  // namespace

// No invoice means a new one. Closed is wired before the editor is placed and loading starts last,
// so closing is answered even while the data is still being read.
void AccountingHostedModule::OpenInvoiceEditor(std::optional<InvoiceSummary> invoice) {
  auto& uc = *useCases_;
  auto editor =
      std::make_shared<InvoiceEditorPage>(uc.InvoiceQueries, uc.InvoiceCommands, uc.ChargeCodeQueries,
                                          uc.ContactQueries, host_, today_, std::move(invoice));
  WireEditorInPlace(
      editor, app_.Invoices, pages_, [this] { Show(app_.Invoices); }, [this] { Left(); });
  auto form = editor->Form();
  // The frame is fetched when going back, not now, so the request reaches whichever frame the form
  // has at that moment.
  Place({editor, app_.Invoices, [form] { form->Frame()->RequestBack(); }});
  Track(editor->LoadAsync());
}

// Takes the same steps as OpenInvoiceEditor(), in the same order, with Contacts as the roster; a
// create request passes no contact, an edit request the one chosen.
void AccountingHostedModule::OpenContactEditor(std::optional<Contact> contact) {
  auto& uc = *useCases_;
  auto editor =
      std::make_shared<ContactEditorPage>(uc.ContactQueries, uc.ContactCommands, host_, std::move(contact));
  WireEditorInPlace(
      editor, app_.Contacts, pages_, [this] { Show(app_.Contacts); }, [this] { Left(); });
  auto form = editor->Form();
  Place({editor, app_.Contacts, [form] { form->Frame()->RequestBack(); }});
  Track(editor->LoadAsync());
}

// Here too the order is wire, place, load. The roster given to Place() must be the one wired for
// closing, since the rail is set back to it while editing.
void AccountingHostedModule::OpenChargeCodeEditor(std::optional<ChargeCode> code) {
  auto& uc = *useCases_;
  auto editor =
      std::make_shared<ChargeCodeEditorPage>(uc.ChargeCodeQueries, uc.ChargeCodeCommands, std::move(code));
  WireEditorInPlace(
      editor, app_.ChargeCodes, pages_, [this] { Show(app_.ChargeCodes); }, [this] { Left(); });
  auto form = editor->Form();
  Place({editor, app_.ChargeCodes, [form] { form->Frame()->RequestBack(); }});
  Track(editor->LoadAsync());
}

// The dialog is not an editor in place: editor_, leaveTo_ and the rail stay untouched, and a save
// only requeries the rates.
void AccountingHostedModule::ShowRateDialog(std::shared_ptr<TariffVersionDialog> dialog) {
  pages_.Add(dialog);
  dialog->Saved.Subscribe([this](const Tariff&) { Track(app_.Rates->RequeryAsync()); });
  // Without a scene the dialog is simply not shown.
  if (auto* scene = app_.Rates->Scene()) scene->ShowDialog(dialog);
}

// Permissions are loaded before the books are read, so the pages are filled with them known. The
// coroutine uses the module across its awaits, so the module must outlive the task.
base::Task<> AccountingHostedModule::LoadAsync(base::CancellationToken cancellation) {
  std::exception_ptr failure;
  try {
    if (permissions_) {
      auto loading = permissions_->LoadAsync(cancellation);
      co_await std::move(loading);
    }
    auto reading = ReadAndShowAsync(cancellation);
    co_await std::move(reading);
  } catch (const base::OperationCanceledException&) {
    // A cancelled load goes straight to the caller and puts no error on the dashboard.
    throw;
  } catch (...) {
    // Only noted here, because C++ does not allow co_await inside a catch handler and the
    // dashboard has to be reached through one.
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // The failure may surface on another thread, so the work returns to the frame before touching
  // the page.
  co_await OnFrame(dispatcher_);
  app_.Dashboard->ShowUnreadable(MessageOf(failure));
  // Thrown again so that the awaiting caller or the tracker learns of it as well as the dashboard.
  std::rethrow_exception(failure);
}

}  // namespace modules::accounting
