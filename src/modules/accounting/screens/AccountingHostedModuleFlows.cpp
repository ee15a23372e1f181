// The module's asynchronous flows: the whole-book load, posting, reversals and the period rebind.
#include <exception>
#include <utility>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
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
#include "modules/accounting/screens/AccountingHostedModule.h"
#include "modules/accounting/screens/AccountingShell.h"
#include "modules/accounting/screens/books/ReconcilePage.h"
#include "modules/accounting/screens/books/ReportsPage.h"
#include "modules/accounting/screens/books/SampleLedgersPage.h"
#include "modules/accounting/screens/books/SettingsPage.h"
#include "modules/accounting/screens/dashboard/DashboardPage.h"
#include "modules/accounting/screens/documents/BillsPage.h"
#include "modules/accounting/screens/documents/InvoicesPage.h"
#include "modules/accounting/screens/ledger/ChartOfAccountsPage.h"
#include "modules/accounting/screens/ledger/JournalPage.h"
#include "modules/accounting/screens/parties/ContactsPage.h"
#include "modules/accounting/screens/parties/OrganizationsPage.h"
#include "modules/accounting/screens/pricing/ChargeCodesPage.h"
#include "modules/accounting/screens/pricing/RatesPage.h"
#include "modules/accounting/screens/settlement/OffsetComposer.h"
#include "modules/accounting/screens/settlement/OffsetsPage.h"
#include "modules/accounting/screens/settlement/ReceivePaymentsPage.h"
#include "modules/accounting/screens/settlement/SendPaymentsPage.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "modules/accounting/services/AccountingUseCases.h"

namespace modules::accounting {

// Every result is kept in a local until the last read has returned, and the pages are filled in
// one block after that. An exception from any read, cancellation included, leaves the coroutine
// before that block, so the pages keep what they showed before. A new read belongs above the hop
// to the frame and its Show call below it.
base::Task<> AccountingHostedModule::ReadAndShowAsync(base::CancellationToken cancellation) {
  auto& uc = *useCases_;
  auto periodsRead = uc.BookReads->PeriodsAsync(cancellation);
  auto periods = co_await std::move(periodsRead);
  // The first period is the current one; a book without periods has only this month.
  std::size_t periodCount = 0;
  std::optional<AccountingPeriod> first;
  if (periods)
    for (const auto& period : *periods)
      if (period) {
        // Null entries neither become the current period nor count. A list of null, March and
        // February gives March as the first period and a periodCount of 2.
        if (!first) first = *period;
        ++periodCount;
      }
  // The periods have to be read first, because the dashboard snapshot, the journal month and the
  // report below are all asked for by this one period.
  const AccountingPeriod current = first.value_or(AccountingPeriod::For(today_));
  // Dashboard, journal and reports are all given this same list. Without a usable period it holds
  // just the current one, so a null list or a list of nulls still leaves one period to choose.
  base::wire::RecordList<AccountingPeriod> choices =
      periodCount > 0 ? periods : base::wire::MakeList<std::optional<AccountingPeriod>>({current});

  auto snapshotRead = uc.DashboardQueries->LoadAsync(today_, current, cancellation);
  auto snapshot = co_await std::move(snapshotRead);
  auto invoicesRead = uc.InvoiceQueries->RosterAsync(InvoiceFilter{}, std::string(), today_, cancellation);
  auto invoices = co_await std::move(invoicesRead);
  auto totalsRead = uc.InvoiceQueries->TotalsAsync(cancellation);
  auto totals = co_await std::move(totalsRead);
  auto billsRead = uc.BillQueries->RosterAsync(std::nullopt, std::string(), cancellation);
  auto bills = co_await std::move(billsRead);
  auto contactsRead = uc.ContactQueries->RosterAsync(std::string(), PartyShown{}, cancellation);
  auto contacts = co_await std::move(contactsRead);
  auto treeRead = uc.AccountQueries->TreeAsync(AccountFilter{}, std::string(), cancellation);
  auto tree = co_await std::move(treeRead);
  auto organizationsRead = uc.OrganizationQueries->RosterAsync(std::string(), PartyShown{}, cancellation);
  auto organizations = co_await std::move(organizationsRead);
  auto codesRead = uc.ChargeCodeQueries->RosterAsync(std::string(), cancellation);
  auto codes = co_await std::move(codesRead);
  auto tariffsRead = uc.RateQueries->RosterAsync(std::string(), cancellation);
  auto tariffs = co_await std::move(tariffsRead);
  auto journalRead = uc.JournalQueries->MonthAsync(current.Label, cancellation);
  auto journal = co_await std::move(journalRead);

  auto idsRead = uc.BookReads->ReconciliationIdsAsync(cancellation);
  auto ids = co_await std::move(idsRead);
  std::optional<Reconciliation> reconciliation;
  base::wire::RecordList<MatchProposal> proposals;
  // Only the first open reconciliation is loaded. With a null or empty id list both locals stay
  // empty, and the page is told further down that nothing is open.
  if (ids && !ids->empty()) {
    const base::wire::NullableText id = ids->front();
    auto openRead = uc.ReconcileQueries->OpenAsync(id, cancellation);
    reconciliation = co_await std::move(openRead);
    auto proposalsRead = uc.ReconcileQueries->ProposalsAsync(id, cancellation);
    proposals = co_await std::move(proposalsRead);
  }

  auto reportRead =
      uc.ReportQueries->RunAsync(ReportStatement{}, current.Label, ReportBasis{}, false, cancellation);
  auto report = co_await std::move(reportRead);
  auto settingsRead = uc.SettingsQueries->SettingsAsync(cancellation);
  auto settings = co_await std::move(settingsRead);
  auto permissionsRead = uc.SettingsQueries->PermissionsAsync(cancellation);
  auto permissionRows = co_await std::move(permissionsRead);
  auto templatesRead = uc.SampleLedgerQueries->TemplatesAsync(cancellation);
  auto templates = co_await std::move(templatesRead);

  // The outer optional means that no settlement port was there to ask, which differs from a port
  // that answered with an empty roster. The three are filled together or not at all, which is why
  // the display block tests receipts alone before it dereferences payments and pairs.
  std::optional<base::wire::RecordList<Receipt>> receipts;
  std::optional<base::wire::RecordList<Payment>> payments;
  std::optional<base::wire::RecordList<OffsettablePair>> pairs;
  if (uc.SettlementQueries) {
    auto receiptsRead = uc.SettlementQueries->ReceiptRosterAsync(std::string(), cancellation);
    receipts = co_await std::move(receiptsRead);
    auto paymentsRead = uc.SettlementQueries->PaymentRosterAsync(std::string(), cancellation);
    payments = co_await std::move(paymentsRead);
    auto pairsRead = uc.SettlementQueries->OffsettableRosterAsync(std::string(), cancellation);
    pairs = co_await std::move(pairsRead);
  }

  // The reads may resume on another thread, while pages belong to the frame thread. Everything
  // that touches app_ therefore stays below this line.
  co_await OnFrame(dispatcher_);
  // A missing snapshot leaves the dashboard's figures as they were, but its period choices are
  // still replaced.
  if (snapshot) app_.Dashboard->Show(*snapshot);
  app_.Dashboard->SetPeriods(choices);
  app_.Invoices->Show(invoices, totals);
  app_.Bills->Show(bills);
  app_.Contacts->Show(contacts);
  app_.ChartOfAccounts->Show(tree);
  app_.Organizations->Show(organizations);
  app_.ChargeCodes->Show(codes);
  app_.Rates->Show(tariffs);
  app_.Journal->SetMonths(choices);
  app_.Journal->Show(journal);
  // Both branches replace the reconciliation the page holds, so a reload also discards matches
  // made there and not yet finished.
  if (reconciliation)
    app_.Reconcile->Show(*reconciliation, proposals);
  else
    app_.Reconcile->ShowNothingOpen();
  app_.Reports->SetPeriods(choices);
  // The flag is true from two usable periods on. A book with one period, or with none and the
  // current month standing in, passes false.
  if (report) app_.Reports->Show(*report, periodCount > 1);
  app_.Settings->Show(settings.value_or(BookSettings{}), permissionRows);
  app_.SampleLedgers->Show(templates);
  if (receipts) {
    app_.ReceivePayments->Show(*receipts);
    app_.SendPayments->Show(*payments);
    app_.Offsets->Show(*pairs);
  }
}

// The load gets an empty token, so no caller can cancel it. If it throws, the exception passes to
// whoever awaits this task, and neither the rail selection nor the shown page changes.
base::Task<> AccountingHostedModule::ReloadToDashboardAsync() {
  auto loading = LoadAsync({});
  co_await std::move(loading);
  // The thread on which LoadAsync finishes is not relied on, so the shell is touched only after
  // another hop.
  co_await OnFrame(dispatcher_);
  app_.Shell->SelectDestination("Dashboard");
  Show(app_.Dashboard);
}

// Must start on the frame thread, since it touches the composer before its first wait. It ends in
// one of three ways: posted (notice 1, offsets page shown), refused by the store (notice 2,
// composer stays open) or an exception (notice 3). Each way has to call SetPosting(false), or the
// composer would stay locked.
base::Task<> AccountingHostedModule::PostOffsetAsync(Offset offset) {
  // A second press while the store answers posts nothing.
  app_.OffsetComposer->SetPosting(true);
  // C++ does not allow co_await inside a catch handler, and the error notice needs a hop to the
  // frame first. The handler therefore only stores the exception, and the code after it does the
  // waiting and reporting. The other flows below use the same pattern.
  std::exception_ptr failure;
  try {
    auto posting = useCases_->SettlementCommands->OffsetAsync(std::move(offset));
    auto outcome = co_await std::move(posting);
    co_await OnFrame(dispatcher_);
    // No outcome at all is handled like a refusal. The composer is released, and its contents are
    // not touched here, so the user can change them and post again.
    if (!outcome || !outcome->Posted()) {
      app_.OffsetComposer->SetPosting(false);
      host_->Notify(outcome && outcome->Refusal ? *outcome->Refusal : std::string(), 2);
      co_return;
    }
    const Offset saved = outcome->Saved.value_or(Offset{});
    host_->Notify("Offset " + saved.Id.value_or("") + " posted through " + std::string("1-1250") + " — " +
                      base::Format(saved.Spent(), "N2") + " settled both ways.",
                  1);
    // The composer stays locked until the offsets list has been read again, so it is released only
    // when the page shown next is up to date.
    auto requery = app_.Offsets->RequeryAsync();
    co_await std::move(requery);
    co_await OnFrame(dispatcher_);
    app_.OffsetComposer->SetPosting(false);
    Show(app_.Offsets);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // The exception may have been caught on any thread, so the frame is reached again before the
  // composer and the host are used.
  co_await OnFrame(dispatcher_);
  app_.OffsetComposer->SetPosting(false);
  host_->Notify("The offset could not be posted: " + base::ErrorSentence::Of(failure), 3);
}

// The page is compared by identity, and anything other than the receive page, null included,
// refreshes the send page. Offsets are read again in both cases, because a reversal opens lines
// that may be offset. The reads run one after the other, so a failure in the first skips the
// second.
base::Task<> AccountingHostedModule::RequerySettlementAsync(std::shared_ptr<tirsane::UiElement> first) {
  if (first == app_.ReceivePayments) {
    auto requery = app_.ReceivePayments->RequeryAsync();
    co_await std::move(requery);
  } else {
    auto requery = app_.SendPayments->RequeryAsync();
    co_await std::move(requery);
  }
  auto offsets = app_.Offsets->RequeryAsync();
  co_await std::move(offsets);
}

// The parameters are taken by value because the coroutine outlives the click that started it and
// uses them again after each wait. The page passed in only decides which roster is refreshed
// afterwards.
base::Task<> AccountingHostedModule::ReverseSettlementAsync(SettlementKind kind, std::string id,
                                                            std::shared_ptr<tirsane::UiElement> page) {
  // The question is outside the catch: a failing confirmation is the tracker's to report.
  auto asking = host_->ConfirmAsync("Reverse " + id + "?",
                                    "Everything it settled is open again. The record stays — it is reversed, "
                                    "never deleted.",
                                    "Reverse");
  const bool confirmed = co_await std::move(asking);
  if (!confirmed) co_return;
  std::exception_ptr failure;
  try {
    // No hop is needed between the answer and this call, since nothing here touches a page. The
    // frame is reached again before the notice and the requery.
    auto reversing = useCases_->SettlementCommands->ReverseAsync(kind, id);
    co_await std::move(reversing);
    co_await OnFrame(dispatcher_);
    host_->Notify(id + " reversed — every line it settled is open again.", 1);
    auto requery = RequerySettlementAsync(page);
    co_await std::move(requery);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  co_await OnFrame(dispatcher_);
  host_->Notify(id + " could not be reversed: " + base::ErrorSentence::Of(failure), 3);
}

// The text copy of the id is for the notices only. The command gets the entry's own nullable id,
// so a missing id is not turned into empty text on its way to the store.
base::Task<> AccountingHostedModule::ReverseJournalAsync(JournalEntry entry) {
  const std::string id = entry.Id.value_or("");
  std::exception_ptr failure;
  try {
    // The label comes from the entry's own date and the last argument is today. An entry of 14
    // March reversed on 2 April is sent with the label of the period holding 14 March and with 2
    // April as the date.
    auto reversing =
        useCases_->JournalCommands->ReverseAsync(entry.Id, AccountingPeriod::For(entry.Date).Label, today_);
    auto reversal = co_await std::move(reversing);
    co_await OnFrame(dispatcher_);
    const std::string reversalId = reversal && reversal->Id ? *reversal->Id : std::string();
    host_->Notify(id + " reversed by " + reversalId + " — the original stays.", 1);
    auto requery = app_.Journal->RequeryAsync();
    co_await std::move(requery);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  co_await OnFrame(dispatcher_);
  host_->Notify("Could not reverse " + id + ": " + base::ErrorSentence::Of(failure), 3);
}

// Changes only the net income on the dashboard; the other figures stay with the period they were
// loaded for. An empty answer leaves the net income as it was, and an exception becomes a notice
// that names the period.
base::Task<> AccountingHostedModule::RebindAsync(AccountingPeriod period) {
  std::exception_ptr failure;
  try {
    auto rebinding = useCases_->DashboardQueries->RebindPeriodAsync(period);
    auto profitAndLoss = co_await std::move(rebinding);
    co_await OnFrame(dispatcher_);
    if (profitAndLoss) app_.Dashboard->ShowNetIncome(*profitAndLoss);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  co_await OnFrame(dispatcher_);
  host_->Notify("Could not read " + period.Label.value_or("") + ": " + base::ErrorSentence::Of(failure), 3);
}

}  // namespace modules::accounting
