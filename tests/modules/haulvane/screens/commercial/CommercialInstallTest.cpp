/*
 * Runs the commercial pages over real relay clients against a scripted install, so a reply's text,
 * the client that reads it and the page's columns are tested as one path. The fixture scripts the
 * install, and FirstCell loads a page and reads back one cell. One test checks each list's rows;
 * the other swaps a single reply for a fault and checks the sentence the page makes of it. Only
 * reads are exercised, so the other ports are null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "markup/frames/MainView.h"
#include "modules/haulvane/contracts/relay/CommercialReadRelayClients.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/OperationsReadRelayClients.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialPageShots.h"
#include "modules/haulvane/screens/commercial/ContactsPage.h"
#include "modules/haulvane/screens/commercial/ContainersPage.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"
#include "modules/haulvane/support/HaulvaneCommercialInstall.h"
#include "support/RelayOverFakeInstall.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_commercial_test {
namespace {

class CommercialInstallTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a reply replaced in one test does not reach
  // the next.
  CommercialInstallTest() { haulvane_test::ScriptHaulvaneCommercial(install); }

  // Loads the page and reads its first column of its first row.
  template <class Page>
  std::string FirstCell(Page& page) {
    page.SetDispatcher(dispatcher);
    // An ASSERT needs a function returning void, so this is an EXPECT and the emptiness check
    // below guards the indexing.
    EXPECT_EQ(RunOn(*dispatcher, page.RequeryAsync()), nullptr);
    const auto& source = page.View()->Source();
    // A page keeps a load failure to itself, so no rows is a possible outcome. The marker differs
    // from the empty text a null cell gives.
    if (source.empty()) return "(no rows)";
    return page.View()->List()->Columns()[0]->ValueSelector(source[0]).value_or("");
  }

  // Declared before relay because members are initialized in order and relay is built from it.
  test_support::ScriptedInstall install;
  std::shared_ptr<application::RelayClient> relay = test_support::RelayOverFakeInstall::RelayTo(install);
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
};

TEST_F(CommercialInstallTest, EveryListReadsItsRowsThroughTheRelay) {
  QuotesPage quotes(std::make_shared<QuoteQueriesRelayClient>(relay), nullptr, nullptr);
  EXPECT_EQ(FirstCell(quotes), "Q-2025-0027");
  BookingsPage bookings(std::make_shared<BookingQueriesRelayClient>(relay), nullptr);
  EXPECT_EQ(FirstCell(bookings), "BK-2025-0101");
  OrdersPage orders(std::make_shared<OrderQueriesRelayClient>(relay), nullptr);
  EXPECT_EQ(FirstCell(orders), "O-2025-0398");
  ContainersPage containers(std::make_shared<ContainerQueriesRelayClient>(relay), nullptr);
  EXPECT_EQ(FirstCell(containers), "MSKU4410272");
  BillingPage billing(std::make_shared<BillingQueriesRelayClient>(relay), nullptr);
  EXPECT_EQ(FirstCell(billing), "O-2025-0398");

  // One client serves both pages, since organizations and contacts are read through the same port.
  auto parties = std::make_shared<PartyViewsRelayClient>(relay);
  OrganizationsPage organizations(parties);
  organizations.SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, organizations.RequeryAsync()), nullptr);
  ASSERT_EQ(organizations.View()->Source().size(), 29u);
  ContactsPage contacts(parties);
  contacts.SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, contacts.RequeryAsync()), nullptr);
  // Stops the test if the count is wrong, so the first row read below exists.
  ASSERT_EQ(contacts.View()->Source().size(), 26u);
  // Reads the cell by its key, because FirstCell sees the first column only.
  EXPECT_EQ(ContactsPage::ContactRecords::CellOf(*contacts.View()->Source()[0].As<ContactRow>(), "org"),
            "Coastal Home Furnishings LLC");
}

TEST_F(CommercialInstallTest, AnInstallWithoutAccountingIsSaidPlainly) {
  // The fault names its exception by type name, and the page's wording below depends on that name
  // being recognized.
  const std::string refused = test_support::RelayOverFakeInstall::FaultReply(
      "refused", "Tirsane.Haulvane.Application.AccountingNotComposedException", "No accounting module.");
  // Replaces the scripted reply for this one operation and leaves the others alone.
  install.OnCall(operations::BookingQueriesList.Module, operations::BookingQueriesList.Port,
                 operations::BookingQueriesList.Method, [refused](const base::JsonValue&) {
                   // The status is 200 because the fault is carried in the body. The text is
                   // captured by copy, as the handler runs later.
                   return test_support::Reply{200, refused};
                 });
  BookingsPage bookings(std::make_shared<BookingQueriesRelayClient>(relay), nullptr);
  EXPECT_EQ(FirstCell(bookings), "(no rows)");
  EXPECT_EQ(bookings.Problem(),
            "Accounting is not composed in this host, so bookings cannot show their customers.");
}

}  // namespace
}  // namespace haulvane_commercial_test
