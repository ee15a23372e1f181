/*
 * Checks the quotes page from the wording of single cells up to overlapping loads, bookings and
 * deletes. One fake stands behind the page's ports and can hold an answer back, which lets a test
 * press twice or finish loads in the wrong order. The usual path is to set the fake, requery,
 * select a row, invoke an action or button, release the held answer and then run the task the page
 * announced. Refusals, labels and search are tested on the record source without a load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialPageShots.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_commercial_test {
namespace {

using QuoteSource = QuotesPage::QuoteRecords;

// Gives a complete row, so a test removes or changes only what it is about. The defaults are a
// sent quote valid until 5 March 2026, with three charges pending.
QuoteRow AQuote(std::string ref, QuoteStatus status = QuoteStatus::Sent, QuoteKind kind = QuoteKind::Quote) {
  QuoteRow row;
  row.Quote = Quote{};
  row.Quote->Ref = std::move(ref);
  // The ref is read back from the row because the parameter has already been moved from. Q-1 gives
  // PO-Q-1.
  row.Quote->CustomerRef = "PO-" + *row.Quote->Ref;
  row.Quote->Kind = kind;
  row.Quote->Status = status;
  row.Quote->CustomerOrganizationId = "ORG-1";
  row.Quote->LaneCode = "LGB-ONT";
  row.Quote->ValidUntil = base::DateOnly(2026, 3, 5);
  row.Quote->ContainersExpected = 4;
  row.Customer = OrganizationSummary{};
  row.Customer->Id = "ORG-1";
  row.Customer->Name = "Delta Cartage LLC";
  // Differs from the legal name above so that a test can tell which one is shown. The customer
  // cell and the summary use the trading name.
  row.Customer->TradingName = "DELTA Cartage";
  row.Lane = Lane{};
  row.Lane->Code = "LGB-ONT";
  row.Lane->Name = "Long Beach to Ontario";
  row.Value = base::Decimal::Parse("1250.00");
  row.NotYetInvoiced = base::Decimal::Parse("1250.00");
  row.ChargeCount = 3;
  row.PendingCount = 3;
  return row;
}

// Finds an action by name in the page's contract. ADD_FAILURE records the miss without leaving the
// function, which FAIL could not do here because it returns no value; the empty action then lets
// the test run on.
markup::MainViewAction QuoteAction(const QuotesPage& page, const std::string& name) {
  for (const auto& action : page.View()->Contract().Blade().Actions)
    if (action.Name == name) return action;
  ADD_FAILURE() << "no action " << name;
  return {};
}

class QuotesPageTest : public ::testing::Test {
 protected:
  // With ports, the same fake takes all three roles. Without them the page gets three nulls, as in
  // a host that has no database.
  std::shared_ptr<QuotesPage> Page(bool withPorts = true) {
    auto page = withPorts ? std::make_shared<QuotesPage>(quotes, quotes, quotes)
                          : std::make_shared<QuotesPage>(nullptr, nullptr, nullptr);
    page->SetDispatcher(dispatcher);
    subscriptions.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& t) { tasks.push_back(t); }));
    subscriptions.push_back(page->EditorRequested.SubscribeScoped(
        [this](const std::optional<Quote>& q, const std::optional<std::string>&) { editors.push_back(q); }));
    return page;
  }
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // Needs a finished load, because it looks through the items in the list. A ref that is not there
  // leaves the selection as it was.
  void Select(QuotesPage& page, const std::string& ref) {
    for (const auto& item : page.View()->List()->Items())
      if (item.As<QuoteRow>()->Quote->Ref == ref) page.View()->List()->SetSelectedItem(item);
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeQuotes> quotes = std::make_shared<FakeQuotes>();
  std::vector<base::Task<>> tasks;
  // An entry without a value means the editor was asked for with no quote, which is what the
  // primary button does.
  std::vector<std::optional<Quote>> editors;
  // Last member, so the handlers are gone before the lists they append to are destroyed.
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(QuotesPageTest, CellsSayWhatIsMissingPlainly) {
  QuoteRow plain = AQuote("Q-1");
  QuoteRow undated = AQuote("Q-2", QuoteStatus::Expired);
  undated.Quote->ValidUntil.reset();
  undated.Quote->ContainersExpected = 0;
  undated.PastValid = true;
  // Still has a customer id but no record behind it, which reads "not in Accounting". The nobody
  // row below has no id either, and its id cell shows a dash.
  QuoteRow unknown = AQuote("Q-3");
  unknown.Customer.reset();
  QuoteRow nobody = AQuote("Q-4");
  nobody.Customer.reset();
  nobody.Quote->CustomerOrganizationId = "";
  // The lane record stays on the row, so "ad hoc" follows from the missing code alone.
  nobody.Quote->LaneCode.reset();
  QuoteRow coded = AQuote("Q-5");
  coded.Lane->Name = "";
  coded.Quote->ContainersExpected = 12;
  // Cases point at the rows above instead of copying them, so the rows must be finished before the
  // table is used and must outlive it.
  struct Case {
    const QuoteRow* row;
    const char* key;
    const char* text;
  } cases[] = {
      {&plain, "valid", "5 Mar 2026"},
      {&undated, "valid", "\u2014"},
      {&undated, "ctrCell", "\u2014"},
      {&coded, "ctrCell", "12"},
      {&unknown, "customer", "not in Accounting"},
      {&nobody, "customerId", "\u2014"},
      {&plain, "customer", "DELTA Cartage"},
      {&nobody, "laneCell", "ad hoc"},
      {&coded, "laneCell", "LGB-ONT"},
      {&plain, "laneCell", "Long Beach to Ontario"},
      {&undated, "statusCell", "Expired \u00B7 past valid"},
      {&plain, "valueCell", "1,250.00"},
      {&plain, "kindCell", "Quote"},
      {&plain, "changedAt", "\u2014"},
  };
  // The key is added to the failure text, since the loop would otherwise not tell which case
  // broke.
  for (const Case& c : cases) EXPECT_EQ(QuoteSource::CellOf(*c.row, c.key), c.text) << c.key;
  try {
    QuoteSource::CellOf(plain, "vessel");
    FAIL() << "no failure";
  } catch (const ViewKeyException& failure) {
    EXPECT_EQ(failure.Key(), "vessel");
    EXPECT_EQ(failure.ParamName(), "key");
    EXPECT_NE(std::string(failure.Message()).find("Not a key in quotes.view.json."), std::string::npos);
  }
  // The flag says whether bookings are stored in this host. It plays no part in the two bad-item
  // checks that follow: an empty item and an item holding another type fail in different ways.
  QuoteSource records(true);
  EXPECT_THROW(records.Cell(tirsane::Item(), "ref"), base::ArgumentNullException);
  EXPECT_THROW(records.Cell(tirsane::Item(std::string("x")), "ref"), std::bad_cast);
}

TEST_F(QuotesPageTest, RefusalsFollowTheQuotesStatus) {
  auto page = Page();
  QuoteSource records(true);
  const markup::MainViewAction book = QuoteAction(*page, "action-1");
  const markup::MainViewAction remove = QuoteAction(*page, "delete");

  // The date is removed as well, so the refusal must come from the expired status and must do
  // without a date.
  QuoteRow expired = AQuote("Q-1", QuoteStatus::Expired);
  expired.Quote->ValidUntil.reset();
  EXPECT_EQ(records.Refusal(tirsane::Item(expired), book),
            "It expired on its valid date. Return it to draft and re-price it before booking.");
  QuoteRow converted = AQuote("Q-2", QuoteStatus::Converted);
  converted.Quote->BookingRef = "B-1";
  EXPECT_EQ(records.Refusal(tirsane::Item(converted), remove),
            "Already booked as B-1. A booked quote cannot be deleted.");
  // A booked quote blocks the bulk delete but not a bulk hold, so the check depends on the action
  // and not just on the row.
  EXPECT_FALSE(records.CanBulk(tirsane::Item(converted), "delete"));
  EXPECT_TRUE(records.CanBulk(tirsane::Item(converted), "hold"));
  EXPECT_TRUE(records.CanBulk(tirsane::Item(AQuote("Q-3")), "delete"));
  // Accepted on purpose: the status alone would allow booking, so the refusal here comes from the
  // kind. The same action also takes another label for a price sheet.
  QuoteRow sheet = AQuote("PS-1", QuoteStatus::Accepted, QuoteKind::PriceSheet);
  EXPECT_EQ(records.ActionLabel(tirsane::Item(sheet), book), "Convert to a quote");
  EXPECT_EQ(records.Refusal(tirsane::Item(sheet), book),
            "Converting a price sheet to a quote is not built yet.");
  EXPECT_EQ(records.ActionLabel(tirsane::Item(AQuote("Q-4")), book), "Create booking");
  EXPECT_EQ(records.Refusal(tirsane::Item(AQuote("Q-4", QuoteStatus::Accepted)), book), std::nullopt);
  // The same accepted quote that was bookable a moment ago is refused once the source is told that
  // bookings are not stored.
  EXPECT_EQ(QuoteSource(false).Refusal(tirsane::Item(AQuote("Q-4", QuoteStatus::Accepted)), book),
            "Bookings are not stored in this host, so a quote cannot be booked.");
  EXPECT_EQ(records.Refusal(tirsane::Item(AQuote("Q-5", QuoteStatus::Draft)), book),
            "Only an accepted quote can be booked. Mark it accepted once the customer agrees.");
  EXPECT_EQ(records.Summary(tirsane::Item(AQuote("Q-6"))),
            "Quote for DELTA Cartage. Lane Long Beach to Ontario.");
}

TEST_F(QuotesPageTest, SearchTrimsAndIgnoresCase) {
  QuoteSource records(true);
  QuoteRow row = AQuote("Q-7");
  // The default customer ref, PO-Q-7, also contains q-7. Clearing it means the hit below must come
  // from the quote's own ref.
  row.Quote->CustomerRef = "";
  EXPECT_TRUE(records.Matches(tirsane::Item(row), "  delta "));
  EXPECT_TRUE(records.Matches(tirsane::Item(row), "q-7"));
  // Blank text trims down to nothing and matches, so a search box holding only spaces hides no
  // quotes.
  EXPECT_TRUE(records.Matches(tirsane::Item(row), "   "));
  EXPECT_FALSE(records.Matches(tirsane::Item(row), "acme"));
}

// Two kinds of failure become text on the page, and the load still ends normally. Until a load
// succeeds, the button for a new quote stays disabled.
TEST_F(QuotesPageTest, AFailedLoadHoldsTheEditorBackAndAnUncaughtFaultChangesNothing) {
  quotes->list.failure = Unreachable();
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "The install at https://acme.example did not answer.");
  EXPECT_FALSE(page->View()->Frame()->PrimaryButton()->IsEnabled());
  // Raises the event directly, past the disabled button, to show that the page itself also holds
  // the editor back.
  page->View()->Frame()->PrimaryInvoked.Invoke();
  EXPECT_TRUE(editors.empty());

  quotes->list.failure = NotComposed();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Problem(),
            "Accounting is not composed in this host, so quotes cannot show their customers.");

  quotes->list.failure = nullptr;
  quotes->list.Set({AQuote("Q-1")});
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  page->View()->Frame()->PrimaryInvoked.Invoke();
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_FALSE(editors[0].has_value());

  // This failure escapes from the load. The row and the empty problem text left by the load before
  // it must survive unchanged.
  quotes->list.failure = NotPermitted();
  EXPECT_NE(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->Source().size(), 1u);
  EXPECT_EQ(page->Problem(), std::nullopt);
}

// With no query port there is nothing to call, so the page explains itself and keeps the new-quote
// button disabled.
TEST_F(QuotesPageTest, WithoutAQueryPortTheListSaysNoDatabase) {
  auto page = Page(false);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->EmptyMessage(),
            "No database is connected, so there are no quotes to list.");
  EXPECT_FALSE(page->View()->Frame()->PrimaryButton()->IsEnabled());
}

TEST_F(QuotesPageTest, BookingAQuoteRunsOnceForTwoPresses) {
  QuoteRow accepted = AQuote("Q-9", QuoteStatus::Accepted);
  quotes->list.Set({accepted});
  // Holds the conversion open, so the second press arrives while the first is still under way.
  // That press must start neither a conversion nor a task.
  quotes->conversion.held = true;
  int booked = 0;
  auto page = Page();
  subscriptions.push_back(page->Booked.SubscribeScoped([&] { ++booked; }));
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, "Q-9");
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  EXPECT_EQ(quotes->converted.size(), 1u);
  ASSERT_EQ(tasks.size(), 1u);
  BookingSaved saved;
  saved.Booking = Booking{};
  saved.Booking->Ref = "B-77";
  // The answer has to be released before the task runs, or the task would have nothing to finish
  // on.
  quotes->conversion.pending.front().SetResult(std::optional<BookingSaved>(saved));
  ASSERT_EQ(Run(tasks[0]), nullptr);
  EXPECT_EQ(booked, 1);
  // One call is the load at the start and the other is the reload after the booking.
  EXPECT_EQ(quotes->list.calls, 2);
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).text, "Booked as B-77.");

  // Once the first conversion ended, a new press converts again.
  quotes->conversion.held = false;
  // The fake's list was not changed, so the quote still reads as accepted and may be pressed
  // again. This time the port answers with a refusal, which sets the notice and must not raise
  // Booked.
  quotes->conversion.value = BookingSaved{.Refusal = "The customer is on hold."};
  Select(*page, "Q-9");
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  ASSERT_EQ(tasks.size(), 2u);
  ASSERT_EQ(Run(tasks[1]), nullptr);
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).title, "Cannot book");
  EXPECT_EQ(booked, 1);
}

// Covers both ends of a deletion. A refusal closes the dialog, shows its text and leaves the list
// alone; a success closes the dialog and reloads.
TEST_F(QuotesPageTest, TheDeleteDialogDeletesOnceAndClosesEitherWay) {
  quotes->list.Set({AQuote("Q-1"), AQuote("Q-2")});
  auto page = Page();
  tirsane::UiScene scene;
  CommercialPageShots::Attach(scene, page);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // Keeps the first deletion pending, so the second click on Delete falls while it is running and
  // must be ignored.
  quotes->deletes.held = true;
  auto dialog = page->ConfirmDelete(AQuote("Q-1"));
  EXPECT_EQ(dialog->Title(), "Delete Q-1?");
  EXPECT_EQ(scene.Dialogs().size(), 1u);
  ASSERT_EQ(dialog->Buttons().size(), 2u);
  EXPECT_EQ(dialog->Buttons()[1]->Text(), "Delete");
  dialog->Buttons()[1]->Clicked.Invoke();
  dialog->Buttons()[1]->Clicked.Invoke();
  EXPECT_EQ(quotes->deletes.deleted.size(), 1u);
  // Text in the answer is the reason for a refusal. The list call count therefore stays at 1, the
  // load at the start.
  quotes->deletes.pending.front().SetResult(base::wire::NullableText("Quote Q-1 is on a booking."));
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_EQ(page->View()->Frame()->RuleNote()->Text(), "Quote Q-1 is on a booking.");
  EXPECT_EQ(quotes->list.calls, 1);

  quotes->deletes.held = false;
  auto second = page->ConfirmDelete(AQuote("Q-2"));
  second->Buttons()[1]->Clicked.Invoke();
  // The ignored click announced no task, so the second deletion is at index 1. It succeeds, and
  // its reload brings the calls to 2.
  ASSERT_EQ(Run(tasks.at(1)), nullptr);
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_EQ(quotes->list.calls, 2);
  EXPECT_THROW(page->ConfirmDelete(std::nullopt), base::ArgumentNullException);
}

// Two loads overlap and finish in reverse order. The older one ends last, and without an
// exception, but its two rows must not replace the one row from the newer load. What counts is the
// order in which they started.
TEST_F(QuotesPageTest, OnlyTheLatestStartedLoadShows) {
  quotes->list.held = true;
  auto page = Page();
  auto first = page->RequeryAsync();
  auto second = page->RequeryAsync();
  quotes->list.pending[1].SetResult(ListOf<QuoteRow>({AQuote("Q-NEW")}));
  ASSERT_EQ(Run(second), nullptr);
  quotes->list.pending[0].SetResult(ListOf<QuoteRow>({AQuote("Q-OLD-1"), AQuote("Q-OLD-2")}));
  ASSERT_EQ(Run(first), nullptr);
  ASSERT_EQ(page->View()->Source().size(), 1u);
  EXPECT_EQ(page->View()->Source()[0].As<QuoteRow>()->Quote->Ref, "Q-NEW");
}

TEST_F(QuotesPageTest, DrawsTheListWithAQuotePastItsValidDate) {
  std::vector<QuoteRow> rows;
  const char* customers[] = {"DELTA Cartage", "Harbor Mills", "Pacific Grain", "Sierra Foods", "Ridge Paper"};
  // Nine rows with mixed content: 2, 5 and 8 are price sheets, containers run from 0 to 16, and
  // values go from 800.50 to 3800.50.
  for (int i = 0; i < 9; ++i) {
    QuoteRow row = AQuote("Q-2026-0" + std::to_string(101 + i), static_cast<QuoteStatus>(i % 4),
                          i % 3 == 2 ? QuoteKind::PriceSheet : QuoteKind::Quote);
    row.Customer->TradingName = customers[i % 5];
    row.Quote->ContainersExpected = i * 2;
    row.Value = base::Decimal::Parse(std::to_string(800 + i * 375) + ".50");
    rows.push_back(row);
  }
  // Index 3 is Q-2026-0104, since the numbers start at 101. The flag is set by hand because the
  // row carries it separately from the date, and the status is forced to sent so that the notice
  // can suggest marking it expired.
  rows[3].PastValid = true;
  rows[3].Quote->Status = QuoteStatus::Sent;
  quotes->list.Set(rows);
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, "Q-2026-0104");
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).title, "Past its valid date");
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).text,
            "Valid until 5 Mar 2026. Mark it expired, or return it to draft and re-price it.");
  CommercialPageShots::Save(page, "haulvane-quotes.png");
}

}  // namespace
}  // namespace haulvane_commercial_test
