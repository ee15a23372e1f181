/*
 * Drives the composed module the way a user would, by choosing rail rows and raising page events,
 * and checks which page shows and how often the fake ports were read. Ports holds the fakes, and
 * its Bundle hands them to the module as use cases, so the counters a test reads are the ones the
 * module's pages move. The usual order is to compose, raise an event, call Settle so that queued
 * and tracked work ends, and only then assert. Some tests leave out the use cases, the party
 * editors or one port to pin what the module does without them, and one checks the service
 * registration.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "application/PendingWork.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/settings/ISettingsContributor.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/BoardFakes.h"
#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneModuleRegistration.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "modules/haulvane/screens/boards/DispatchPage.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/ContainersPage.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"
#include "modules/haulvane/screens/editors/BookingEditorPage.h"
#include "modules/haulvane/screens/editors/ContainerEditorPage.h"
#include "modules/haulvane/screens/editors/ContainerFakes.h"
#include "modules/haulvane/screens/editors/EquipmentPage.h"
#include "modules/haulvane/screens/editors/OrderEditorPage.h"
#include "modules/haulvane/screens/editors/OrderFakes.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/network/LanesPage.h"
#include "modules/haulvane/screens/network/RatesPage.h"
#include "modules/haulvane/screens/network/TariffsPage.h"
#include "modules/haulvane/screens/network/YardsPage.h"
#include "modules/haulvane/screens/parties/DriversPage.h"
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"
#include "modules/haulvane/screens/places/PlacesPage.h"
#include "modules/haulvane/screens/shell/HaulvaneShell.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"
#include "modules/haulvane/screens/zones/ZonesPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace haulvane_module_test {
namespace {

using namespace modules::haulvane;
namespace commercial = haulvane_commercial_test;
namespace editors = haulvane_editors_test;
namespace boards = haulvane_screens_test;

// The booking carries nothing but its reference, which is enough for the tests that look a booking
// up by it.
BookingRow BookingRowOf(const std::string& ref) {
  BookingRow row;
  Booking booking;
  booking.Ref = ref;
  row.Booking = booking;
  return row;
}

// A firm's ports as fakes that count their reads: the commercial lists, the order and container
// editors' ports, the parties and the dispatch board. Everything else is missing.
struct Ports {
  // One fake can stand behind several ports, as Bundle shows: this one fills the quote list, the
  // quote commands and the conversion.
  std::shared_ptr<commercial::FakeQuotes> quotes = std::make_shared<commercial::FakeQuotes>();
  std::shared_ptr<commercial::FakeBookings> bookings = std::make_shared<commercial::FakeBookings>();
  // The booking and container transitions come from the editors' fakes, apart from the fakes that
  // serve the lists, so a test can take one away and leave the list working.
  std::shared_ptr<editors::FakeBookingPorts> bookingMoves = std::make_shared<editors::FakeBookingPorts>();
  std::shared_ptr<editors::FakeOrderPorts> orders = std::make_shared<editors::FakeOrderPorts>();
  std::shared_ptr<commercial::FakeBilling> billing = std::make_shared<commercial::FakeBilling>();
  std::shared_ptr<commercial::FakeContainers> containers = std::make_shared<commercial::FakeContainers>();
  std::shared_ptr<editors::FakeContainerPorts> containerMoves =
      std::make_shared<editors::FakeContainerPorts>();
  std::shared_ptr<commercial::FakePartyViews> parties = std::make_shared<commercial::FakePartyViews>();
  std::shared_ptr<boards::FakeDispatchBoard> dispatch = std::make_shared<boards::FakeDispatchBoard>();

  // Each call makes a new bundle over the same fakes. A fake set to null beforehand goes in as
  // null, and a port not named here keeps the default of HaulvaneUseCases.
  std::shared_ptr<HaulvaneUseCases> Bundle() const {
    auto uc = std::make_shared<HaulvaneUseCases>();
    uc->Quotes = quotes;
    uc->QuoteCommands = quotes;
    uc->QuoteConversion = quotes;
    uc->Bookings = bookings;
    uc->BookingCommands = bookings;
    uc->BookingTransitions = bookingMoves;
    uc->Orders = orders;
    uc->OrderCommands = orders;
    uc->OrderTransitions = orders;
    uc->Trips = orders;
    uc->Billing = billing;
    uc->BillingCommands = billing;
    uc->Containers = containers;
    uc->ContainerCommands = containers;
    uc->ContainerTransitions = containerMoves;
    uc->Parties = parties;
    uc->Dispatch = dispatch;
    uc->DispatchBoard = dispatch;
    return uc;
  }
};

// GoogleTest builds a new fixture for each test, so the fakes and the dispatcher are never carried
// from one test to the next. The modules are locals of the tests and are gone before these members
// are.
class HaulvaneHostedModuleTest : public ::testing::Test {
 protected:
  // BK-1 and BK-2 are the whole booking list. The charge test relies on BK-9 not being in it.
  HaulvaneHostedModuleTest() { ports.bookings->list.Set({BookingRowOf("BK-1"), BookingRowOf("BK-2")}); }

  // The null description leaves the module with its own rail. Party editors are missing unless a
  // test passes some, which is the case WithoutPartyEditorsTheListSaysWhy checks.
  std::unique_ptr<HaulvaneHostedModule> Compose(std::shared_ptr<IPartyEditors> parties = nullptr) {
    return std::make_unique<HaulvaneHostedModule>(nullptr, ports.Bundle(), dispatcher, std::move(parties),
                                                  nullptr);
  }

  // Drains the frame until the module tracks nothing more (ten seconds at most).
  void Settle(const HaulvaneHostedModule& module) {
    // A steady clock keeps the limit at ten seconds even if the system time is changed during the
    // run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The drain comes before the first check, so what an event has just queued runs even when the
    // tracker already counts nothing.
    do {
      dispatcher->Drain({});
      if (module.App().Work->PendingCount() == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < until);
    // Runs what was queued between the last drain and the moment the count reached zero. When the
    // time runs out the helper returns without a failure of its own, and the caller's expectations
    // have to show it.
    dispatcher->Drain({});
  }

  static void Select(HaulvaneHostedModule& module, const std::string& label) {
    // A fatal assertion returns from this helper only, so the calling test goes on after a row
    // that could not be selected. The label in the message tells which one it was.
    ASSERT_TRUE(module.App().Shell->SelectDestination(label)) << label;
  }

  Ports ports;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
};

// A default-constructed module has no use cases and no dispatcher, yet it must still compose its
// shell and pages.
TEST_F(HaulvaneHostedModuleTest, WithoutArgumentsEveryRowIsRoutedAndNothingLoads) {
  HaulvaneHostedModule module;
  const HaulvaneApp& app = module.App();
  EXPECT_EQ(module.Key(), "haulvane");
  EXPECT_EQ(module.Label(), "Haulvane");
  // Starts at None and must be parsed first; otherwise a module without a glyph would compare
  // equal to a name that was not found.
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  ASSERT_TRUE(tirsane::IconGlyphNames::TryParse("alt_route", glyph));
  EXPECT_EQ(module.Glyph(), glyph);
  EXPECT_EQ(module.Shell(), app.Shell);

  // The count and the names work together: 22 entries and 22 different labels found leave no room
  // for a row that is not listed here.
  ASSERT_EQ(app.Pages.size(), 22u);
  for (const std::string label :
       {"Home",     "Quotes",       "Bookings",       "Orders",    "Containers",   "Lanes",
        "Rates",    "Zones",        "Shipping lines", "Terminals", "Ports",        "Organizations",
        "Contacts", "Drivers",      "Settings",       "Cities",    "Service area", "Billing",
        "Dispatch", "Appointments", "Yard",           "Equipment"})
    EXPECT_TRUE(app.Pages.contains(label)) << label;
  // The label and the member differ here: the Ports row shows the Places page.
  EXPECT_EQ(app.Pages.at("Ports"), app.Places);
  EXPECT_EQ(app.Pages.at("Equipment"), app.Equipment);
  // The map and the tariffs are reached from other pages only.
  ASSERT_NE(app.Map(), nullptr);
  for (const auto& [label, page] : app.Pages) {
    EXPECT_NE(page, app.Map()) << label;
    EXPECT_NE(page, app.Tariffs) << label;
  }

  EXPECT_EQ(app.Shell->SelectedDestination(), "Home");
  EXPECT_EQ(app.Shell->CurrentPage(), app.Home);
  // With nothing to read from, composing must not leave any work in the tracker, and the lists say
  // why they are empty.
  EXPECT_EQ(app.Work->PendingCount(), 0u);
  EXPECT_EQ(app.Orders->View()->List()->EmptyMessage(),
            "No database is connected, so there are no orders to list.");
  EXPECT_EQ(app.Lanes->View()->List()->EmptyMessage(),
            "No database is connected, so there are no lanes to list.");
  EXPECT_NE(app.ToString().find("Map = MapPage"), std::string::npos) << app.ToString();
}

// A rail row without a page is caught while the module is constructed, not when somebody first
// selects the row.
TEST_F(HaulvaneHostedModuleTest, ADescribedRowNoPageAnswersFailsTheComposition) {
  auto description = std::make_shared<tirsane::ShellDescription>(
      "Haulvane",
      std::vector<tirsane::ShellRailEntry>{{.Key = "home", .Text = "Home"},
                                           {.Key = "quays", .Text = "Quays"}},
      std::vector<tirsane::ShellRailEntry>{}, std::vector<std::string>{});
  // Caught by hand instead of with EXPECT_THROW, because the message has to name the row at fault.
  try {
    HaulvaneHostedModule module(description);
    FAIL() << "composed";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The rail's Quays row has no page.");
  }
  // Takes away the last row, Quays, and composes again from the same description. Home alone is a
  // valid rail, so it was the extra row that failed the first attempt.
  description->Sections.pop_back();
  HaulvaneHostedModule composed(description);
  EXPECT_EQ(composed.App().Shell->SelectedDestination(), "Home");
}

// Selecting a row always shows its page, but it reads again only for the pages that register a
// reload. Quotes stands for the ordinary pages here and Billing for the live ones.
TEST_F(HaulvaneHostedModuleTest, TheRailShowsPagesAndReloadsOnlyTheLivePages) {
  auto module = Compose();
  const HaulvaneApp& app = module->App();
  auto& rail = *app.Shell->Nav();

  // Valid indexes run from 0 to size - 1, so size and -1 are the nearest values outside on either
  // side. Both must leave Home on show.
  rail.SelectionChanged().Invoke(static_cast<std::int32_t>(rail.Items().size()));
  rail.SelectionChanged().Invoke(-1);
  Settle(*module);
  EXPECT_EQ(app.Shell->CurrentPage(), app.Home);

  Select(*module, "Quotes");
  Settle(*module);
  EXPECT_EQ(app.Shell->CurrentPage(), app.Quotes);
  // The list is still unread: showing Quotes does not load it, as that is left to the module's own
  // load.
  EXPECT_EQ(ports.quotes->list.calls, 0);

  // Going back to Quotes in between makes the second selection a real return to Billing. The count
  // is 1 after the first visit and 2 after the second.
  for (int time = 1; time <= 2; ++time) {
    Select(*module, "Billing");
    Settle(*module);
    EXPECT_EQ(app.Shell->CurrentPage(), app.Billing);
    EXPECT_EQ(ports.billing->list.calls, time);
    Select(*module, "Quotes");
  }

  // Today's "Open dispatch".
  app.Home->NavigateRequested.Invoke("Dispatch");
  Settle(*module);
  EXPECT_EQ(app.Shell->SelectedDestination(), "Dispatch");
  EXPECT_EQ(app.Shell->CurrentPage(), app.Dispatch);
  // A request from the home page ends like a choice on the rail: the row is selected, the page
  // shows and the live board is read once.
  EXPECT_EQ(ports.dispatch->boardReads, 1);
}

// One failing load must not keep the others from running, and its fault must still reach whoever
// awaits the module's load.
TEST_F(HaulvaneHostedModuleTest, TheModuleLoadRunsEveryLoadAndFailsOnceWithTheFault) {
  auto module = Compose();
  // Set back to zero so that the count below covers this load alone.
  ports.orders->listReads = 0;
  ports.bookings->list.failure = std::make_exception_ptr(std::runtime_error("The bookings did not read."));

  // The load needs the dispatcher drained while it runs, so it cannot simply be waited for on this
  // thread. The fault comes back as a value for the checks below.
  const std::exception_ptr fault = commercial::RunOn(*dispatcher, module->LoadAsync({}));
  ASSERT_NE(fault, nullptr);
  // Rethrown to see the type and the text: the caller gets the bookings' own runtime_error, not a
  // general message in its place.
  try {
    std::rethrow_exception(fault);
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "The bookings did not read.");
  }
  // Each of these was read exactly once although the bookings failed.
  EXPECT_EQ(ports.quotes->list.calls, 1);
  EXPECT_EQ(ports.orders->listReads, 1);
  EXPECT_EQ(ports.containers->list.calls, 1);
  EXPECT_EQ(ports.parties->organizations.calls, 1);
  EXPECT_EQ(ports.parties->contacts.calls, 1);
  EXPECT_EQ(ports.dispatch->boardReads, 1);
  // Billing loads when it is shown, not with the module.
  EXPECT_EQ(ports.billing->list.calls, 0);
}

TEST_F(HaulvaneHostedModuleTest, AChargeOpensItsListedOwnerOnTheChargesTab) {
  auto module = Compose();
  const HaulvaneApp& app = module->App();
  Select(*module, "Billing");
  Settle(*module);

  // A charge knows its owner only by kind and reference, so the module has to find the booking in
  // the list before it can open an editor.
  Charge unlisted;
  unlisted.OwnerKind = ChargeOwnerKind::Booking;
  unlisted.OwnerRef = "BK-9";
  app.Billing->EditRequested.Invoke(unlisted);
  Settle(*module);
  // One read shows that the list was searched. BK-9 is not in it, so Billing stays on show.
  EXPECT_EQ(ports.bookings->list.calls, 1);
  EXPECT_EQ(app.Shell->CurrentPage(), app.Billing);

  // The copy keeps the owner kind, so the reference is the only difference between the two
  // requests.
  Charge listed = unlisted;
  listed.OwnerRef = "BK-2";
  app.Billing->EditRequested.Invoke(listed);
  Settle(*module);
  // The second request reads the list again instead of reusing the first answer, so a booking
  // added since then would be found.
  EXPECT_EQ(ports.bookings->list.calls, 2);
  const auto editor = std::dynamic_pointer_cast<BookingEditorPage>(app.Shell->CurrentPage());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->OpenTab(), "Charges");
}

// Closed carries whether the editor changed something. The list page returns either way, but only
// a change is worth another read.
TEST_F(HaulvaneHostedModuleTest, AClosedEditorShowsItsListAndReloadsItOnlyWhenChanged) {
  auto module = Compose();
  const HaulvaneApp& app = module->App();
  Select(*module, "Containers");
  // The count is taken anew in each round, so the expected growth is 0 for false and 1 for true.
  // Containers is not a live page, so selecting it above starts no read that could blur the count.
  for (const bool changed : {false, true}) {
    const int before = ports.containers->list.calls;
    app.Containers->EditorRequested.Invoke(std::nullopt);
    Settle(*module);
    const auto editor = std::dynamic_pointer_cast<ContainerEditorPage>(app.Shell->CurrentPage());
    // The cast gives null when another page is showing, so this also proves that the editor
    // opened.
    ASSERT_NE(editor, nullptr);
    editor->Closed.Invoke(changed);
    Settle(*module);
    EXPECT_EQ(app.Shell->CurrentPage(), app.Containers) << changed;
    EXPECT_EQ(ports.containers->list.calls, before + (changed ? 1 : 0)) << changed;
  }
}

// An editor opened from another editor goes back to it when closed, not to the list of its own
// kind.
TEST_F(HaulvaneHostedModuleTest, AnOrderRaisedFromABookingReturnsToThatBooking) {
  auto module = Compose();
  const HaulvaneApp& app = module->App();
  app.Bookings->RequestEditor(BookingRowOf("BK-1").Booking, std::nullopt);
  Settle(*module);
  const auto booking = std::dynamic_pointer_cast<BookingEditorPage>(app.Shell->CurrentPage());
  ASSERT_NE(booking, nullptr);

  booking->RaiseOrderRequested.Invoke("BK-1");
  Settle(*module);
  const auto order = std::dynamic_pointer_cast<OrderEditorPage>(app.Shell->CurrentPage());
  ASSERT_NE(order, nullptr);
  // Taken once the order editor has settled, so that any further reads come from closing it.
  const int bookingOrders = ports.orders->orderReads;
  const int listed = ports.orders->listReads;

  order->Closed.Invoke(true);
  Settle(*module);
  // Compares the page object itself: the booking editor that was open returns, not a new one for
  // the same booking.
  EXPECT_EQ(app.Shell->CurrentPage(), booking);
  // The booking reads its orders again to show the new one. How many reads that takes is left
  // open, while the order list must be read exactly once more.
  EXPECT_GT(ports.orders->orderReads, bookingOrders);
  EXPECT_EQ(ports.orders->listReads, listed + 1);
}

TEST_F(HaulvaneHostedModuleTest, HandOffsReachTheBoards) {
  auto module = Compose();
  const HaulvaneApp& app = module->App();
  // Given in lower case on purpose: the page must hold the container number in capitals, so
  // abcu1234567 becomes ABCU1234567.
  app.Containers->AppointmentRequested.Invoke("abcu1234567");
  Settle(*module);
  EXPECT_EQ(app.Shell->SelectedDestination(), "Appointments");
  EXPECT_EQ(app.Shell->CurrentPage(), app.Appointments);
  EXPECT_EQ(app.Appointments->FocusContainer(), "ABCU1234567");

  app.Orders->RequestEditor(std::nullopt, std::nullopt);
  Settle(*module);
  const auto order = std::dynamic_pointer_cast<OrderEditorPage>(app.Shell->CurrentPage());
  ASSERT_NE(order, nullptr);
  order->PickDriverRequested.Invoke("T-7");
  Settle(*module);
  // The board reloads and takes the trip to offer up (the focus is spent once the board has used it).
  EXPECT_EQ(app.Shell->SelectedDestination(), "Dispatch");
  EXPECT_EQ(app.Shell->CurrentPage(), app.Dispatch);
  // Handing over the trip and showing a live page must come to a single board read, not one for
  // each.
  EXPECT_EQ(ports.dispatch->boardReads, 1);
}

// The module composes even when a port that an editor needs is missing. The failure comes when the
// editor is opened, and it must end in the tracker while the list stays on show.
TEST_F(HaulvaneHostedModuleTest, AnEditorThatRefusesItsPortsOpensNothingAndFaultsTheTracker) {
  ports.containerMoves = nullptr;
  auto uc = ports.Bundle();
  uc->ContainerTransitions = nullptr;
  HaulvaneHostedModule module(nullptr, uc, dispatcher, nullptr, nullptr);
  Select(module, "Containers");
  module.App().Containers->EditorRequested.Invoke(std::nullopt);
  Settle(module);
  EXPECT_EQ(module.App().Shell->CurrentPage(), module.App().Containers);
  EXPECT_NE(module.App().Work->MostRecentFault(), nullptr);
}

// Raises the editor requests of the pages one after another on a module without use cases.
// Settling once at the end is enough, as none of them may change the page.
TEST_F(HaulvaneHostedModuleTest, WithoutUseCasesNoRequestOpensAnEditor) {
  HaulvaneHostedModule module(nullptr, nullptr, dispatcher, nullptr, nullptr);
  const HaulvaneApp& app = module.App();
  app.Quotes->EditorRequested.Invoke(std::nullopt, std::nullopt);
  app.Bookings->EditorRequested.Invoke(std::nullopt, std::nullopt);
  app.Orders->EditorRequested.Invoke(std::nullopt, std::nullopt);
  app.Containers->EditorRequested.Invoke(std::nullopt);
  app.Equipment->EditorRequested.Invoke(std::nullopt);
  app.Places->EditorRequested.Invoke(std::nullopt);
  app.Terminals->EditorRequested.Invoke(std::nullopt);
  app.ShippingLines->EditorRequested.Invoke(std::nullopt);
  app.Lanes->EditorRequested.Invoke(std::nullopt);
  app.Zones->EditorRequested.Invoke(std::nullopt);
  app.Drivers->EditorRequested.Invoke(std::nullopt, true);
  app.Yards->EditorRequested.Invoke(std::nullopt);
  app.Tariffs->EditorRequested.Invoke(std::nullopt);
  app.Rates->EditorRequested.Invoke(std::nullopt);
  app.Shell->NewBookingInvoked.Invoke();
  // A charge takes the longer way, through a search for its owner, and must stop just as quietly.
  Charge charge;
  charge.OwnerKind = ChargeOwnerKind::Quote;
  charge.OwnerRef = "Q-1";
  app.Billing->EditRequested.Invoke(charge);
  Settle(module);
  EXPECT_EQ(app.Shell->CurrentPage(), app.Home);
  // No fault is recorded either: the requests are dropped, unlike the missing port in the test
  // before, which does leave one.
  EXPECT_EQ(app.Work->MostRecentFault(), nullptr);
}

TEST_F(HaulvaneHostedModuleTest, WithoutPartyEditorsTheListSaysWhy) {
  auto module = Compose();
  const HaulvaneApp& app = module->App();
  Select(*module, "Organizations");
  // Creating and editing are separate requests, and neither may leave the list or record a fault.
  app.Organizations->CreateRequested.Invoke();
  app.Organizations->EditRequested.Invoke("ORG-1");
  Settle(*module);
  EXPECT_EQ(app.Shell->CurrentPage(), app.Organizations);
  // Fatal, because the next check reads the note's text through this pointer.
  ASSERT_NE(app.Organizations->View()->Frame()->RuleNote(), nullptr);
  EXPECT_EQ(app.Organizations->View()->Frame()->RuleNote()->Text(),
            "Governed by Tirsane Accounting — its editors are not composed in this host.");
  EXPECT_EQ(app.Work->MostRecentFault(), nullptr);
}

TEST(HaulvaneModuleRegistrationTest, TheModuleIsOneServiceAndKeepsEarlierRegistrations) {
  // A host's own editors. They return empty results because the test only asks which object the
  // provider hands out.
  class OwnEditors final : public IPartyEditors {
   public:
    base::Task<std::shared_ptr<IPartyEditor>> OrganizationAsync(std::optional<std::string>,
                                                                base::CancellationToken) override {
      return base::FromResult(std::shared_ptr<IPartyEditor>());
    }
    base::Task<std::shared_ptr<IPartyEditor>> ContactAsync(std::optional<std::string>,
                                                           base::CancellationToken) override {
      return base::FromResult(std::shared_ptr<IPartyEditor>());
    }
  };
  base::ServiceCollection services;
  auto own = std::make_shared<OwnEditors>();
  services.AddSingleton<IPartyEditors>(std::static_pointer_cast<IPartyEditors>(own));
  // Called twice on purpose: the second call must add nothing, which the counts of one module and
  // one settings contributor prove below.
  HaulvaneModuleRegistration::AddHaulvaneModule(services);
  HaulvaneModuleRegistration::AddHaulvaneModule(services);
  // The cast gives the null a pointer type, so the call picks the overload that takes a pointer.
  EXPECT_THROW(HaulvaneModuleRegistration::AddHaulvaneModule(static_cast<base::ServiceCollection*>(nullptr)),
               base::ArgumentNullException);

  auto provider = services.BuildServiceProvider();
  // The host registered its editors first, so the module's registration must leave them in place.
  EXPECT_EQ(provider->GetService<IPartyEditors>(), own);
  const auto modules = provider->GetServices<host::IHostedModule>();
  ASSERT_EQ(modules.size(), 1u);
  // The concrete type and the interface must give the same object; otherwise a host would work
  // with two modules, each with its own shell.
  EXPECT_EQ(provider->GetService<HaulvaneHostedModule>(), modules.front());
  EXPECT_EQ(provider->GetServices<host::ISettingsContributor>().size(), 1u);
}

// The rows whose page registers a reload are the live pages, and only they.
TEST_F(HaulvaneHostedModuleTest, OnlyTheLivePagesReloadWhenShown) {
  const std::set<std::string> live{"Home", "Billing", "Dispatch", "Appointments", "Yard", "Service area"};
  HaulvaneHostedModule module;
  // Compared in both directions: a live page that lost its reload fails, and so does an ordinary
  // page that gained one.
  for (const auto& [label, page] : module.App().Pages)
    EXPECT_EQ(module.ReloadsWhenShown(label), live.contains(label)) << label;
  // Tariffs has no row on the rail, and asking about such a label answers false instead of
  // throwing.
  EXPECT_FALSE(module.ReloadsWhenShown("Tariffs"));
}

}  // namespace
}  // namespace haulvane_module_test
