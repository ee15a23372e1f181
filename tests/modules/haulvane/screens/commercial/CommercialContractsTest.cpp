/*
 * Checks that the seven commercial view documents and the record sources behind them agree with
 * each other. Each document is read through CommercialViews, and all it names is asked of a filled
 * sample row and of a default-constructed one, where a throw is the failure. A second test looks
 * the other way, into the refusal conditions the documents carry, for words that have to be there.
 * The record sources are driven directly, so no page loads and no port is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialViews.h"
#include "modules/haulvane/screens/commercial/ContactsPage.h"
#include "modules/haulvane/screens/commercial/ContainersPage.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"

namespace haulvane_commercial_test {
namespace {

// Every key, keyed pair, token and action a shipped document names, asked of every sample row: a
// document that names something its record source does not answer fails here, not on a person's screen.
void AskEverything(const std::string& file, const markup::IMainViewRecords& records,
                   const markup::IMainViewRecords::Rows& rows) {
  // Seven documents pass through this one function, so the trace puts the file name on a failure
  // from any of the lines below.
  SCOPED_TRACE(file);
  const auto contract = CommercialViews::Read(file);
  EXPECT_TRUE(contract->Problems().empty()) << ::testing::PrintToString(contract->Problems());
  // The inner lambda copies the row but only refers to records, so a reader may outlive the row it
  // was made from but not the record source.
  const auto cell = [&](const tirsane::Item& row) {
    return [&records, row](std::string_view token) { return records.Cell(row, token); };
  };
  // Derived values are computed over the whole list, so they are asked once here and not inside
  // the row loop.
  for (const auto& [token, _] : contract->Derived()) EXPECT_NO_THROW(records.Derived(token, rows)) << token;
  for (const tirsane::Item& row : rows) {
    // Only the absence of a throw is checked from here on. An empty cell passes; an unknown key
    // does not.
    for (const auto& column : contract->Columns())
      EXPECT_NO_THROW(records.Cell(row, column.Key)) << column.Key;
    EXPECT_NO_THROW(markup::MainViewContract::Fill(contract->Blade().Title, cell(row)));
    EXPECT_NO_THROW(records.Summary(row));
    EXPECT_NO_THROW(records.Status(row));
    for (const auto& section : contract->Blade().Sections) {
      EXPECT_NO_THROW(markup::MainView::SectionLabel(section.Label, 1, cell(row))) << section.Label;
      EXPECT_NO_THROW(records.SectionRows(row, section));
      EXPECT_NO_THROW(records.SectionLines(row, section));
      for (const auto& pair : section.Fields) {
        // A pair may have no key of its own. It is then asked only through Pair below, and the
        // optional is not dereferenced.
        if (pair.Key) {
          EXPECT_NO_THROW(records.Cell(row, *pair.Key)) << *pair.Key;
        }
        EXPECT_NO_THROW(records.Pair(row, pair)) << pair.Label;
      }
    }
    // Both questions are put to the default row too, so a refusal or label must cope with a row
    // whose parts are empty.
    for (const auto& action : contract->Blade().Actions) {
      EXPECT_NO_THROW(records.Refusal(row, action)) << action.Name;
      EXPECT_NO_THROW(records.ActionLabel(row, action)) << action.Name;
    }
  }
}

// Wraps typed rows in the type-erased items a record source takes. Callers spell out T because it
// cannot be deduced from a braced list.
template <class T>
markup::IMainViewRecords::Rows ItemsOf(std::vector<T> rows) {
  markup::IMainViewRecords::Rows items;
  for (auto& row : rows) items.emplace_back(std::move(row));
  return items;
}

// Each source gets a row with some optional parts filled and then a default one, so the paths for
// present and for missing data both run.
TEST(CommercialContractsTest, EveryShippedDocumentNamesOnlyWhatItsRecordSourceAnswers) {
  QuoteRow quote;
  quote.Quote = Quote{.Ref = "Q-1", .Status = QuoteStatus::Expired};
  AskEverything("quotes.view.json", QuotesPage::QuoteRecords(true), ItemsOf<QuoteRow>({quote, QuoteRow{}}));

  BookingRow booking;
  booking.Booking = Booking{.Ref = "BK-1", .FromQuoteRef = "Q-1"};
  booking.ContainerLines = 2;
  AskEverything("bookings.view.json", BookingsPage::BookingRecords(),
                ItemsOf<BookingRow>({booking, BookingRow{}}));

  OrderRow order;
  order.Order = Order{.Ref = "WO-1", .SecondContainerLineId = "L-2"};
  order.CurrentTrip = Trip{.Ref = "T-1"};
  // The trip list holds the same trip as CurrentTrip, so the row is consistent with itself.
  order.TripRows = ListOf<TripRow>({TripRow{.Trip = order.CurrentTrip}});
  order.Status = ContainerStatus::Held;
  AskEverything("orders.view.json", OrdersPage::OrderRecords(), ItemsOf<OrderRow>({order, OrderRow{}}));

  ContainerRow container;
  container.Container = Container{.Num = "ABCU1234567", .Status = ContainerStatus::Held};
  // Minus one is a container one day past its last free day, the side on which the page warns.
  container.LfdDays = -1;
  container.Orders = ListOf<Order>({Order{.Ref = "WO-1", .LaneCode = ""}});
  AskEverything("containers.view.json", ContainersPage::ContainerRecords(),
                ItemsOf<ContainerRow>({container, ContainerRow{}}));

  BillingRow line;
  line.Charge = Charge{.Id = "C-1", .OwnerRef = "BK-1", .Scope = ChargeScope::PerContainer};
  // The billing source keeps a pointer to its page, so the page is a local that outlives the call.
  // Null ports are enough because nothing is loaded.
  BillingPage billing(nullptr, nullptr);
  AskEverything("billing.view.json", BillingPage::BillingRecords(&billing),
                ItemsOf<BillingRow>({line, BillingRow{}}));

  OrganizationRow organization;
  organization.Organization = OrganizationSummary{.Id = "ORG-1", .Name = "Acme"};
  organization.Line = ShippingLine{.Scac = "ACME"};
  AskEverything("organizations.view.json", OrganizationsPage::OrganizationRecords(),
                ItemsOf<OrganizationRow>({organization, OrganizationRow{}}));

  ContactRow contact;
  contact.Contact = ContactSummary{.Id = "C-1", .Name = "Ana"};
  contact.Nominations = ListOf<ContactNomination>({ContactNomination{.Record = "BK-1", .Role = "notify"}});
  AskEverything("contacts.view.json", ContactsPage::ContactRecords(),
                ItemsOf<ContactRow>({contact, ContactRow{}}));
}

TEST(CommercialContractsTest, RefusalConditionsTheListsLookFor) {
  // Joins the conditions of the named action, each closed by a bar so that a word cannot match
  // across two neighbours. An action the document lacks gives an empty text, which fails the
  // searches below instead of passing them.
  const auto whens = [](const std::string& file, const std::string& action) {
    std::string all;
    const auto contract = CommercialViews::Read(file);
    for (const auto& candidate : contract->Blade().Actions)
      if (candidate.Name == action)
        for (const auto& refusal : candidate.Refusals) all += refusal.When + "|";
    return all;
  };
  // Each word is searched for separately, so the conditions may be reordered or reworded around
  // it.
  for (const char* word : {"Expired", "Converted", "Accepted"})
    EXPECT_NE(whens("quotes.view.json", "action-1").find(word), std::string::npos) << word;
  for (const char* word : {"Cancelled", "without a number"})
    EXPECT_NE(whens("bookings.view.json", "action-1").find(word), std::string::npos) << word;
  EXPECT_NE(whens("containers.view.json", "action-1").find("Held"), std::string::npos);
  EXPECT_NE(whens("orders.view.json", "action-1").find("Held"), std::string::npos);
}

}  // namespace
}  // namespace haulvane_commercial_test
