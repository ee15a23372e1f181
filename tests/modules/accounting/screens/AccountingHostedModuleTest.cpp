/*
 * Drives the accounting module against in-memory fakes and checks what it reads, which page it
 * shows and what it tells the host. A test builds a module over the fixture's shared fakes, raises
 * a page or shell event as a user would, then inspects the recorded calls, the host's notices and
 * questions, and the shell's current page. The book fake hands back finished tasks, so a load or a
 * command has normally run to its end when the call returns. The exception is the tracked-fault
 * test, which has to drain a dispatcher to receive a notice raised on another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../../../support/HeldClock.h"
#include "AccountingScreenFakes.h"
#include "BookFakes.h"
#include "MoneyScreenFakes.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/composition/IHostedModule.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/contracts/ports/IBookReads.h"
#include "modules/accounting/contracts/ports/IDashboardQueries.h"
#include "modules/accounting/contracts/ports/IJournalCommands.h"
#include "modules/accounting/contracts/ports/IReconcileQueries.h"
#include "modules/accounting/contracts/ports/ISampleLedgerQueries.h"
#include "modules/accounting/contracts/ports/ISettingsQueries.h"
#include "modules/accounting/contracts/ports/ISettlementCommands.h"
#include "modules/accounting/screens/AccountingHostedModule.h"
#include "modules/accounting/screens/AccountingModuleRegistration.h"
#include "modules/accounting/screens/AccountingShell.h"
#include "modules/accounting/screens/books/ReconcilePage.h"
#include "modules/accounting/screens/books/ReportsPage.h"
#include "modules/accounting/screens/dashboard/DashboardPage.h"
#include "modules/accounting/screens/documents/InvoiceEditorPage.h"
#include "modules/accounting/screens/documents/InvoicesPage.h"
#include "modules/accounting/screens/ledger/JournalPage.h"
#include "modules/accounting/screens/pricing/RatesPage.h"
#include "modules/accounting/screens/settlement/OffsetComposer.h"
#include "modules/accounting/screens/settlement/OffsetsPage.h"
#include "modules/accounting/screens/settlement/ReceivePaymentsPage.h"
#include "modules/accounting/services/AccountingUseCases.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/ToggleButton.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace accounting_screens_test {

namespace {

// The reads the module makes before it shows anything, with a failure to put on any one of them.
struct FakeBookWide : IBookReads,
                      IDashboardQueries,
                      IReconcileQueries,
                      ISettingsQueries,
                      ISampleLedgerQueries,
                      IJournalCommands,
                      ISettlementCommands {
  // Left empty by default, which stands for a book without periods; the module then falls back to
  // the current month.
  std::vector<AccountingPeriod> periods;
  // Holds the calls in the order they were made, failed ones included. Modules made in the same
  // test share this fake, so entries pile up across loads.
  std::vector<std::string> calls;
  std::string failing;   // the call that fails, by name
  bool cancels = false;  // ...and fails as cancelled rather than with an error
  // What OffsetAsync answers when it does not fail. It stays empty until a test sets it, so a post
  // without that setup gets a null outcome.
  std::optional<SettlementOutcome<Offset>> offsetOutcome;
  bool offsetFails = false;

  // Records the call before deciding its outcome, so a failing call still shows in the list. The
  // task returned is already complete: with failing set to "Settings", the Settings call yields a
  // faulted task while the others return their values. The cancels flag has no effect unless the
  // name matches failing, and it is tested first because both branches match on that same name.
  template <class T>
  base::Task<T> Answer(const std::string& call, T value) {
    calls.push_back(call);
    if (call == failing && cancels)
      return base::FromException<T>(std::make_exception_ptr(base::OperationCanceledException()));
    if (call == failing)
      return base::FromException<T>(std::make_exception_ptr(std::runtime_error("relay down")));
    return base::FromResult(std::move(value));
  }
  base::Task<base::wire::RecordList<AccountingPeriod>> PeriodsAsync(base::CancellationToken) override {
    return Answer("Periods", ListOf(periods));
  }
  base::Task<base::wire::List<base::wire::NullableText>> ReconciliationIdsAsync(
      base::CancellationToken) override {
    // An empty list means there is no reconciliation to open, which is the case the tests here
    // rely on for the "Nothing to reconcile." message.
    return Answer("ReconciliationIds", base::wire::MakeList<base::wire::NullableText>({}));
  }
  base::Task<std::optional<DashboardSnapshot>> LoadAsync(base::DateOnly, std::optional<AccountingPeriod>,
                                                         base::CancellationToken) override {
    return Answer("Dashboard", std::optional<DashboardSnapshot>(DashboardSnapshot{}));
  }
  base::Task<std::optional<ProfitAndLoss>> RebindPeriodAsync(std::optional<AccountingPeriod>,
                                                             base::CancellationToken) override {
    return Answer("Rebind", std::optional<ProfitAndLoss>(ProfitAndLoss{}));
  }
  base::Task<std::optional<Reconciliation>> OpenAsync(base::wire::NullableText,
                                                      base::CancellationToken) override {
    return Answer("Reconciliation", std::optional<Reconciliation>());
  }
  base::Task<base::wire::RecordList<MatchProposal>> ProposalsAsync(base::wire::NullableText,
                                                                   base::CancellationToken) override {
    return Answer("Proposals", ListOf(std::vector<MatchProposal>{}));
  }
  base::Task<std::optional<BookSettings>> SettingsAsync(base::CancellationToken) override {
    return Answer("Settings", std::optional<BookSettings>(BookSettings{}));
  }
  base::Task<base::wire::RecordList<PermissionRow>> PermissionsAsync(base::CancellationToken) override {
    return Answer("Permissions", ListOf(std::vector<PermissionRow>{}));
  }
  base::Task<base::wire::RecordList<SampleLedger>> TemplatesAsync(base::CancellationToken) override {
    return Answer("Templates", ListOf(std::vector<SampleLedger>{}));
  }
  base::Task<std::optional<JournalEntry>> ReverseAsync(base::wire::NullableText, base::wire::NullableText,
                                                       base::DateOnly, base::CancellationToken) override {
    // Recorded as "ReverseEntry" to keep it apart from the settlement reversal further down, which
    // has the same method name. The fixed id J-2 is the reversing entry that the success notice
    // quotes.
    return Answer("ReverseEntry", std::optional<JournalEntry>(JournalEntry{.Id = "J-2"}));
  }
  base::Task<std::optional<SettlementOutcome<Offset>>> OffsetAsync(std::optional<Offset>,
                                                                   base::CancellationToken) override {
    // Does not go through Answer, so failing and cancels have no effect on it; offsetFails is its
    // own switch. The outcome is handed back by copy and can serve several posts.
    calls.push_back("Offset");
    if (offsetFails)
      return base::FromException<std::optional<SettlementOutcome<Offset>>>(
          std::make_exception_ptr(std::runtime_error("relay down")));
    return base::FromResult(offsetOutcome);
  }
  base::Task<> ReverseAsync(SettlementKind, base::wire::NullableText id, base::CancellationToken) override {
    // The id is part of the recorded text, so a test can tell which document was reversed: R-7
    // gives "Reverse R-7", and a null id gives "Reverse " with nothing after it. This call cannot
    // be made to fail.
    calls.push_back("Reverse " + id.value_or(""));
    return base::Task<>::CompletedTask();
  }
};

// Wires a full set of use cases to the fakes. The members are initialised before the constructor
// body runs, so the body can hand them out, and GoogleTest builds a new fixture for each test, so
// nothing recorded carries over to the next one.
class AccountingHostedModuleTest : public ::testing::Test {
 protected:
  AccountingHostedModuleTest() {
    auto& uc = *useCases_;
    uc.BookReads = book_;
    // The same book_ object sits behind seven ports here, so calls through different ports land in
    // one list and their relative order can be compared.
    uc.DashboardQueries = book_;
    uc.InvoiceQueries = invoices_;
    uc.InvoiceCommands = invoices_;
    uc.BillQueries = bills_;
    uc.BillCommands = bills_;
    uc.ContactQueries = contacts_;
    uc.ContactCommands = contacts_;
    uc.AccountQueries = accounts_;
    uc.AccountCommands = accounts_;
    uc.JournalQueries = journal_;
    // Journal commands go to book_ while journal queries go to journal_. A reversal is therefore
    // seen in book_->calls, and the requery that follows it in journal_->months.
    uc.JournalCommands = book_;
    uc.ReconcileQueries = book_;
    uc.ReconcileCommands = reconcile_;
    uc.OrganizationQueries = organizations_;
    uc.OrganizationCommands = organizations_;
    uc.ChargeCodeQueries = codes_;
    uc.ChargeCodeCommands = codes_;
    uc.RateQueries = rates_;
    uc.RateCommands = rates_;
    uc.ReportQueries = reports_;
    uc.SettingsQueries = book_;
    uc.SampleLedgerQueries = book_;
    uc.BookAdministration = books_;
    uc.SettlementQueries = settlement_;
    uc.SettlementCommands = book_;
  }

  // Returns a new module over the same fakes on each call, so a test can compare two modules but
  // must allow for what the first one recorded. The navigator factory ignores the shell it
  // receives, and no dispatcher is passed.
  std::shared_ptr<AccountingHostedModule> Make() {
    return std::make_shared<AccountingHostedModule>(
        useCases_, host_, [this](std::shared_ptr<AccountingShell>) { return navigator_; }, clock_,
        std::make_shared<AccountingHostedModule::PermissionsList>());
  }

  // Finds the position of a rail item by its text, because ItemClicked takes an index. Looking it
  // up keeps the tests working when items are added or moved. An unknown label gives -1, which is
  // not checked here, so the label must match the rail's text exactly.
  std::int32_t RailIndex(const AccountingHostedModule& module, const std::string& label) {
    const auto& items = module.App().Shell->Nav()->Items();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]->Text == label) return static_cast<std::int32_t>(i);
    return -1;
  }

  std::shared_ptr<AccountingUseCases> useCases_ = std::make_shared<AccountingUseCases>();
  std::shared_ptr<FakeHost> host_ = std::make_shared<FakeHost>();
  std::shared_ptr<FakeNavigator> navigator_ = std::make_shared<FakeNavigator>();
  // Held at 14 March 2026, which makes the current month "Mar 2026" in the tests that give the
  // book no periods.
  std::shared_ptr<base::TimeProvider> clock_ =
      test_support::HeldClock::At(base::DateTime(2026, 3, 14, 10, 0, 0));
  std::shared_ptr<FakeBookWide> book_ = std::make_shared<FakeBookWide>();
  std::shared_ptr<FakeInvoices> invoices_ = std::make_shared<FakeInvoices>();
  std::shared_ptr<FakeBills> bills_ = std::make_shared<FakeBills>();
  std::shared_ptr<FakeContacts> contacts_ = std::make_shared<FakeContacts>();
  std::shared_ptr<FakeAccounts> accounts_ = std::make_shared<FakeAccounts>();
  std::shared_ptr<FakeJournal> journal_ = std::make_shared<FakeJournal>();
  std::shared_ptr<FakeReconcile> reconcile_ = std::make_shared<FakeReconcile>();
  std::shared_ptr<FakeOrganizations> organizations_ = std::make_shared<FakeOrganizations>();
  std::shared_ptr<FakeChargeCodes> codes_ = std::make_shared<FakeChargeCodes>();
  std::shared_ptr<FakeRates> rates_ = std::make_shared<FakeRates>();
  std::shared_ptr<FakeReports> reports_ = std::make_shared<FakeReports>();
  std::shared_ptr<FakeBooks> books_ = std::make_shared<FakeBooks>();
  std::shared_ptr<FakeSettlement> settlement_ = std::make_shared<FakeSettlement>();
};

}  // namespace

TEST_F(AccountingHostedModuleTest, RefusesEachMissingRequirementByName) {
  auto navigatorFor = [this](std::shared_ptr<AccountingShell>) { return navigator_; };
  // An empty list, not a null one, so it counts as supplied in the cases that leave out something
  // else.
  auto none = std::make_shared<AccountingHostedModule::PermissionsList>();
  // Each case nulls exactly one argument and keeps the other four valid, so the name in the
  // exception can only come from that argument.
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"useCases", [&] { AccountingHostedModule(nullptr, host_, navigatorFor, clock_, none); }},
      {"host", [&] { AccountingHostedModule(useCases_, nullptr, navigatorFor, clock_, none); }},
      {"navigatorFor", [&] { AccountingHostedModule(useCases_, host_, nullptr, clock_, none); }},
      {"clock", [&] { AccountingHostedModule(useCases_, host_, navigatorFor, nullptr, none); }},
      {"permissions", [&] { AccountingHostedModule(useCases_, host_, navigatorFor, clock_, nullptr); }}};
  for (const auto& [name, construct] : cases) {
    try {
      construct();
      // Reached only when the constructor accepted the null. An exception of another type is not
      // caught here and fails the test by escaping from it.
      ADD_FAILURE() << name;
    } catch (const base::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), name);
    }
  }
}

TEST_F(AccountingHostedModuleTest, StartsOnTheDashboardWithoutReadingAndLoadsABookWithoutPeriods) {
  auto module = Make();
  EXPECT_EQ(module->Key(), "accounting");
  EXPECT_EQ(module->App().Shell->SelectedDestination(), "Dashboard");
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().Dashboard);
  // Construction must not touch the book; reading starts with LoadAsync.
  EXPECT_TRUE(book_->calls.empty());

  auto load = module->LoadAsync({});
  // The fakes answer at once, so the task is already finished here and no waiting or pumping is
  // needed before the checks.
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  // Without periods the current month is the only one, and the journal reads it.
  EXPECT_EQ(journal_->months, std::vector<std::string>{"Mar 2026"});
  // The exact order matters, since the reads run one after another and a failure stops the ones
  // behind it. Opening a reconciliation and reading its proposals do not appear, because the book
  // returned no reconciliation ids.
  EXPECT_EQ(book_->calls, (std::vector<std::string>{"Periods", "Dashboard", "ReconciliationIds", "Settings",
                                                    "Permissions", "Templates"}));
}

TEST_F(AccountingHostedModuleTest, AFailedReadShowsOnTheDashboardAndFailsTheLoad) {
  // Settings is the fourth read of the book, so periods, dashboard and reconciliation ids have
  // already answered when it fails. This shows that earlier successes are not put on screen
  // piecemeal.
  book_->failing = "Settings";
  auto module = Make();
  auto load = module->LoadAsync({});
  ASSERT_TRUE(load.IsFaulted());
  // Nothing was shown: the journal's months were never set from a load that failed after reading it.
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().Dashboard);
  EXPECT_TRUE(module->App().Dashboard->IsUnreadable());
  EXPECT_FALSE(module->App().Reports->Shown().has_value());

  // A cancelled load shows nothing at all, not even the unreadable dashboard.
  book_->failing = "Dashboard";
  book_->cancels = true;
  auto cancelled = Make();
  auto again = cancelled->LoadAsync({});
  // Either end state is accepted, because what matters to callers is the exception type that
  // GetResult throws on the next line.
  EXPECT_TRUE(again.IsCanceled() || again.IsFaulted());
  EXPECT_THROW(again.GetResult(), base::OperationCanceledException);
  EXPECT_FALSE(cancelled->App().Dashboard->IsUnreadable());
  EXPECT_FALSE(cancelled->App().Dashboard->Snapshot().has_value());
}

TEST_F(AccountingHostedModuleTest, ReconcileAndReportsFollowWhatTheBookHolds) {
  auto module = Make();
  ASSERT_TRUE(module->LoadAsync({}).IsCompletedSuccessfully());
  // No reconciliation id: nothing open. One period: no prior to compare with.
  EXPECT_TRUE(module->App().Reconcile->MessageShown());
  EXPECT_EQ(module->App().Reconcile->Message()->Text(), "Nothing to reconcile.");
  ASSERT_TRUE(module->App().Reports->Shown().has_value());
  EXPECT_FALSE(module->App().Reports->Compare()->IsEnabled());

  // Loading the same module again must replace what the first load showed. With two periods,
  // newest first, March becomes the one reported and February the prior month that makes a
  // comparison possible.
  book_->periods = {AccountingPeriod{.Label = "Mar 2026"}, AccountingPeriod{.Label = "Feb 2026"}};
  ASSERT_TRUE(module->LoadAsync({}).IsCompletedSuccessfully());
  EXPECT_TRUE(module->App().Reports->Compare()->IsEnabled());
  EXPECT_EQ(reports_->calls.back().Period, "Mar 2026");
  // Having a prior period enables the toggle but does not switch it on, so the report is still
  // read without the comparison.
  EXPECT_FALSE(reports_->calls.back().Comparative);
}

TEST_F(AccountingHostedModuleTest, AnEditorThatRefusesToLeaveKeepsTheRailClickForWhenItCloses) {
  auto module = Make();
  ASSERT_TRUE(module->LoadAsync({}).IsCompletedSuccessfully());
  // A dialog needs a scene to open on, so the shell is given one, then placed and rendered once
  // before the rail is clicked.
  tirsane::UiScene scene;
  scene.SetRoot(module->App().Shell);
  tirsane::UiElement::Place(*module->App().Shell, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  module->App().Shell->NewInvoiceInvoked.Invoke();
  auto editor = std::dynamic_pointer_cast<InvoiceEditorPage>(module->Editor()->Page);
  ASSERT_NE(editor, nullptr);
  // Marks the form dirty directly instead of typing into a field, which is enough to make leaving
  // it ask first.
  editor->Form()->Frame()->ShowDirty(true, std::nullopt);
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0.0f);

  // The dirty form asks; keeping on editing leaves it in place with the rail on its roster.
  module->App().Shell->Nav()->ItemClicked(RailIndex(*module, "Reports"));
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  auto ask = std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs()[0].Element);
  EXPECT_EQ(ask->Title(), "Discard changes?");
  ask->Buttons()[0]->Clicked.Invoke();
  EXPECT_TRUE(module->Editing());
  EXPECT_EQ(module->App().Shell->SelectedDestination(), "Invoices");

  // Later the user discards: the roster shows, then the page the rail click asked for.
  module->LeaveEditor();
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs()[0].Element)->Buttons()[1]->Clicked.Invoke();
  EXPECT_FALSE(module->Editing());
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().Reports);
  EXPECT_EQ(module->App().Shell->SelectedDestination(), "Reports");

  // A rates page that was never drawn has no scene to show its dialog on: nothing opens.
  module->App().Rates->NewVersionRequested.Invoke(Tariff{.Id = "T-1", .Code = "FRT-10"});
  EXPECT_TRUE(scene.Dialogs().empty());
}

TEST_F(AccountingHostedModuleTest, TheJournalReversalAsksNothingAndRequeriesTheMonth) {
  auto module = Make();
  ASSERT_TRUE(module->LoadAsync({}).IsCompletedSuccessfully());
  // Taken after the load, which reads the journal itself, so the later checks count only what the
  // reversal adds.
  const auto months = journal_->months.size();
  module->App().Journal->ReverseRequested.Invoke(
      JournalEntry{.Id = "J-1", .Date = base::DateOnly(2026, 2, 27), .Description = "Fuel"});
  // Reversing a journal entry goes ahead without a question, unlike the reversal of a receipt,
  // which waits for the host's answer.
  EXPECT_TRUE(host_->questions.empty());
  EXPECT_EQ(book_->calls.back(), "ReverseEntry");
  ASSERT_FALSE(host_->notices.empty());
  EXPECT_EQ(host_->notices.back().Text, "J-1 reversed by J-2 — the original stays.");
  EXPECT_EQ(host_->notices.back().Severity, 1);
  EXPECT_EQ(journal_->months.size(), months + 1);

  book_->failing = "ReverseEntry";
  module->App().Journal->ReverseRequested.Invoke(
      JournalEntry{.Id = "J-1", .Date = base::DateOnly(2026, 2, 27)});
  EXPECT_EQ(host_->notices.back().Text, "Could not reverse J-1: relay down");
  EXPECT_EQ(host_->notices.back().Severity, 3);
  // Still one more than at the start: the successful reversal read the month again, and the failed
  // one did not, since nothing in the ledger had changed.
  EXPECT_EQ(journal_->months.size(), months + 1);
}

TEST_F(AccountingHostedModuleTest, ARailClickWhileEditingAsksTheEditorBackAndFollowsWhenItCloses) {
  auto module = Make();
  ASSERT_TRUE(module->LoadAsync({}).IsCompletedSuccessfully());
  module->App().Shell->NewInvoiceInvoked.Invoke();
  ASSERT_TRUE(module->Editing());
  auto editor = module->Editor()->Page;
  EXPECT_EQ(module->App().Shell->SelectedDestination(), "Invoices");

  // A clean form leaves at once: the roster shows, then the page clicked.
  module->App().Shell->Nav()->ItemClicked(RailIndex(*module, "Reports"));
  EXPECT_FALSE(module->Editing());
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().Reports);
  EXPECT_EQ(module->App().Shell->SelectedDestination(), "Reports");

  // A new invoice while one is open replaces it without asking the open one back.
  module->App().Shell->NewInvoiceInvoked.Invoke();
  auto first = module->Editor()->Page;
  module->App().Shell->NewInvoiceInvoked.Invoke();
  // Both editors are the same kind of page, so the pointers are compared to prove that a fresh one
  // took the place of the first.
  EXPECT_NE(module->Editor()->Page, first);
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->Editor()->Page);

  // Clicking the editor's own roster only asks it back.
  module->App().Shell->Nav()->ItemClicked(RailIndex(*module, "Invoices"));
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().Invoices);

  // After the walk draws a screen, a clean editor leaves for its roster.
  module->App().Shell->NewInvoiceInvoked.Invoke();
  // Called by hand here because no walk is running; it has the same effect as asking a clean
  // editor to leave.
  module->AfterScreenDrawn();
  EXPECT_FALSE(module->Editing());
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().Invoices);
}

TEST_F(AccountingHostedModuleTest, PostingAnOffsetAnnouncesItOrSaysWhyNot) {
  // The module is not loaded first, which shows that posting an offset does not depend on the book
  // having been read.
  auto module = Make();
  Offset saved{.Id = "OFF-1",
               .Applied = ListOf(std::vector<Allocation>{Allocation{.Amount = base::Decimal(1250)}})};
  // The outcome carries the saved offset, and the notice is built from it: the single allocation
  // of 1250 is totalled and printed as 1,250.00.
  book_->offsetOutcome = SettlementOutcome<Offset>{.Saved = saved};
  module->App().OffsetComposer->PostRequested.Invoke(saved);
  ASSERT_FALSE(host_->notices.empty());
  EXPECT_EQ(host_->notices.back().Text, "Offset OFF-1 posted through 1-1250 — 1,250.00 settled both ways.");
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().Offsets);

  host_->notices.clear();
  book_->offsetFails = true;
  // The successful post moved the shell on to the list of offsets, so the composer has to be
  // opened again before the failing post. Otherwise the last page check could not tell staying on
  // the composer from never having been there.
  module->App().Offsets->ComposeRequested.Invoke();
  module->App().OffsetComposer->PostRequested.Invoke(saved);
  ASSERT_EQ(host_->notices.size(), 1u);
  EXPECT_EQ(host_->notices[0].Text, "The offset could not be posted: relay down");
  EXPECT_EQ(host_->notices[0].Severity, 3);
  // After a failure the composer stays in front, so the user's entries are not left behind and the
  // post can be tried again.
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->App().OffsetComposer);
  // The failure was handled where it happened. Had it also reached the work tracker, the user
  // would get a second, more general notice for the same fault.
  EXPECT_EQ(module->App().Work->MostRecentFault(), nullptr);
}

TEST_F(AccountingHostedModuleTest, AReversalAsksFirstAndAFailedRebindSaysWhichPeriod) {
  auto module = Make();
  host_->answer = false;
  module->App().ReceivePayments->ReverseRequested.Invoke(Receipt{.Id = "R-7"});
  // A refusal must stop before the command is sent. The list is empty at this point because the
  // module was never loaded.
  EXPECT_TRUE(book_->calls.empty());
  host_->answer = true;
  module->App().ReceivePayments->ReverseRequested.Invoke(Receipt{.Id = "R-7"});
  // Compared with the whole list, so the refused attempt is shown to have left no trace and the
  // accepted one to have run once.
  EXPECT_EQ(book_->calls, std::vector<std::string>{"Reverse R-7"});
  EXPECT_EQ(host_->notices.back().Text, "R-7 reversed — every line it settled is open again.");

  // The notice names the period that was asked for, since the dashboard may still be showing a
  // different one.
  book_->failing = "Rebind";
  module->App().Dashboard->PeriodChanged.Invoke(AccountingPeriod{.Label = "Mar 2026"});
  EXPECT_EQ(host_->notices.back().Text, "Could not read Mar 2026: relay down");
  EXPECT_EQ(host_->notices.back().Severity, 3);
}

TEST_F(AccountingHostedModuleTest, ATrackedFaultIsAnErrorNoticeGivenOnTheFrameThread) {
  // This module gets a real dispatcher, so a notice raised on a pool thread waits in its queue
  // until the test thread drains it.
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  auto module = std::make_shared<AccountingHostedModule>(
      useCases_, host_, [this](std::shared_ptr<AccountingShell>) { return navigator_; }, clock_,
      std::make_shared<AccountingHostedModule::PermissionsList>(), nullptr, dispatcher);
  module->App().Invoices->Working.Invoke(
      base::Task<>::FromException(std::make_exception_ptr(std::runtime_error("lost"))));
  // The tracker reports on a pool thread, which posts the notice to the frame.
  for (int i = 0; i < 400 && host_->notices.empty(); ++i) {
    dispatcher->Drain({});
    if (host_->notices.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(host_->notices.size(), 1u);
  EXPECT_EQ(host_->notices[0].Text, "That did not complete: lost");
  EXPECT_EQ(host_->notices[0].Severity, 3);
  // The fake host notes the thread it was called on. Drain runs on the test thread, so a match
  // proves that the notice passed through the dispatcher and was not given straight from the pool.
  EXPECT_EQ(host_->notices[0].Thread, std::this_thread::get_id());
}

TEST_F(AccountingHostedModuleTest, DrawsTheShellWithTheEditorInPlaceOfItsList) {
  auto module = Make();
  ASSERT_TRUE(module->LoadAsync({}).IsCompletedSuccessfully());
  module->App().Shell->NewInvoiceInvoked.Invoke();
  tirsane::UiScene scene;
  scene.SetRoot(module->App().Shell);
  tirsane::UiElement::Place(*module->App().Shell, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // Two frames advance the scene by 0.5 each, and three more are drawn with no time passing before
  // the picture is taken.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  // The picture is written for a person to look at and is not compared with anything; the test
  // itself checks just the current page. The folder comes from a macro that the build has to
  // define.
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-module-new-invoice.png");
  EXPECT_EQ(module->App().Shell->CurrentPage(), module->Editor()->Page);
}

TEST_F(AccountingHostedModuleTest, TheRegistrationHandsOutOneInstance) {
  base::ServiceCollection services;
  services.AddSingleton<IAccountingHostServices>(std::shared_ptr<IAccountingHostServices>(host_));
  services.AddSingleton<AccountingHostedModule::NavigatorFactory>(
      std::make_shared<AccountingHostedModule::NavigatorFactory>(
          [this](std::shared_ptr<AccountingShell>) -> std::shared_ptr<IAccountingNavigator> {
            return navigator_;
          }));
  services.AddSingleton<AccountingUseCases>(useCases_);
  AccountingModuleRegistration::AddAccountingModule(services);
  // Registering twice on purpose: the second call must not add another hosted module, or the host
  // would load accounting twice.
  AccountingModuleRegistration::AddAccountingModule(services);
  auto provider = services.BuildServiceProvider();
  auto modules = provider->GetServices<host::IHostedModule>();
  ASSERT_EQ(modules.size(), 1u);
  // Compares pointers, so the hosted-module entry and the concrete type have to resolve to one
  // shared object. Two separate modules would each keep their own pages and editor state.
  EXPECT_EQ(modules[0], std::static_pointer_cast<host::IHostedModule>(
                            provider->GetRequiredService<AccountingHostedModule>()));
}

}  // namespace accounting_screens_test
