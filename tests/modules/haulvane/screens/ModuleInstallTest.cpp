/*
 * Loads the haulage module's pages over a scripted install, through the same client registration
 * and use-case bundle the module is composed with, and compares what they show with the scripted
 * rows. The fixture builds the bundle, runs each load and its follow-up work on one frame
 * dispatcher, and returns a Shown holding the page, its row count and its sentence. Save then
 * draws the page to a picture, waiting for map features when a test has set a map. The first test
 * walks a table of pages; the second covers the service area page with its map layers and aerial
 * tiles.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/ServiceCollection.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/screens/HaulvaneScreenFakes.h"
#include "modules/haulvane/screens/area/CitiesPage.h"
#include "modules/haulvane/screens/area/ServiceAreaPage.h"
#include "modules/haulvane/screens/area/ServiceAreaPanel.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "modules/haulvane/screens/boards/DispatchPage.h"
#include "modules/haulvane/screens/boards/YardPage.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/ContactsPage.h"
#include "modules/haulvane/screens/commercial/ContainersPage.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"
#include "modules/haulvane/screens/editors/BookingEditorPage.h"
#include "modules/haulvane/screens/editors/EquipmentPage.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/network/LanesPage.h"
#include "modules/haulvane/screens/network/RatesPage.h"
#include "modules/haulvane/screens/network/TariffsPage.h"
#include "modules/haulvane/screens/network/YardsPage.h"
#include "modules/haulvane/screens/parties/DriversPage.h"
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"
#include "modules/haulvane/screens/places/PlacesPage.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"
#include "modules/haulvane/screens/zones/ZonesPage.h"
#include "modules/haulvane/services/HaulvaneClientRegistration.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"
#include "modules/haulvane/support/HaulvaneModuleInstall.h"
#include "support/RelayOverFakeInstall.h"
#include "support/editions/FixedClock.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/ListView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapBasemap.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace haulvane_screens_test {
namespace {

namespace hv = modules::haulvane;

// 09:00 in Savannah on the composed editions' fixed day.
std::shared_ptr<base::TimeProvider> MorningClock() {
  // Savannah is four hours behind UTC on this date, with daylight saving time already in force,
  // hence 13 and not 14.
  return std::make_shared<test_support::FixedClock>(std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) +
                                                    std::chrono::hours(13));
}

// What a loaded page shows: its rows, and the sentence it shows in their place or about them (its empty
// or failure sentence for a list, the status line for a board).
struct Shown {
  // Shares ownership, so the page built inside a loading function is still alive when it is drawn
  // afterwards.
  std::shared_ptr<tirsane::UiElement> Page;
  std::size_t Rows = 0;
  std::string Said;
};

// The use-case bundle as the module is composed over the scripted install: every relay client of
// AddHaulvaneClient, the bundle read from the container. Each page's loads are awaited on one frame
// dispatcher, and any work a page hands its tracker is run too, so a read the install does not answer
// fails the case.
class ModuleInstallTest : public ::testing::Test {
 protected:
  // The install is scripted before the bundle is built, so a page can load as soon as a test
  // creates it.
  ModuleInstallTest() {
    haulvane_test::ScriptHaulvaneModule(install);
    base::ServiceCollection services;
    hv::HaulvaneClientRegistration::AddHaulvaneClient(&services, relay);
    provider = services.BuildServiceProvider();
    u = hv::HaulvaneUseCases::FromServices(provider.get());
  }

  // Has to be called before the page's first load, otherwise work the page hands out during that
  // load would go unseen and its failures unnoticed.
  template <class Page>
  void Track(Page& page) {
    page.Working.Subscribe([this](base::Task<> task) { work.push_back(std::move(task)); });
  }
  // Runs the load first and then the work that the page handed over meanwhile. Failures do not
  // stop the run, so one case can report several.
  void Await(const base::Task<>& load) {
    EXPECT_EQ(MessageOf(RunOn(*ui, load)), "");
    // The size is read again on each pass, so work added while an earlier task runs is run as
    // well.
    for (std::size_t i = 0; i < work.size(); ++i) EXPECT_EQ(MessageOf(RunOn(*ui, work[i])), "");
    // Emptied so that the next load does not run finished tasks again.
    work.clear();
  }
  // Turns a missing sentence into an empty one, so that several can be joined and compared with ""
  // in one go.
  static std::string Unless(const std::optional<std::string>& sentence) { return sentence.value_or(""); }

  // A reference list (the shared list frame): its rows and the failure or empty sentence it shows.
  template <class Page>
  Shown List(std::shared_ptr<Page> page) {
    // The page gets the same dispatcher that RunOn drives, and gets it before the load starts.
    page->SetDispatcher(ui);
    Track(*page);
    Await(page->RequeryAsync());
    // Both sentences are joined, so that either one turning up makes the comparison with the
    // expected text fail.
    return {page, page->View()->Source().size(),
            Unless(page->LastFailure()) + Unless(page->View()->List()->ShownEmptyMessage())};
  }
  // A commercial list, which keeps its own problem sentence.
  template <class Page>
  Shown Commercial(std::shared_ptr<Page> page) {
    // These pages are not tracked: their loads are awaited directly, and what went wrong is read
    // from Problem.
    page->SetDispatcher(ui);
    Await(page->RequeryAsync());
    return {page, page->View()->Source().size(),
            Unless(page->Problem()) + Unless(page->View()->List()->ShownEmptyMessage())};
  }
  template <class Page>
  Shown Party(std::shared_ptr<Page> page) {
    // No failure sentence is read here; a failed load shows through Await or through the row
    // count.
    page->SetDispatcher(ui);
    Await(page->RequeryAsync());
    return {page, page->View()->Source().size(), Unless(page->View()->List()->ShownEmptyMessage())};
  }

  // Renders the page at the window's size, frames until its map (if any) holds every layer's features.
  void Save(const std::shared_ptr<tirsane::UiElement>& page, const std::string& name, float width = 1280,
            float height = 800) {
    tirsane::UiScene scene;
    scene.SetDispatcher(ui);
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
    auto surface = tirsane::gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height));
    // Two frames advance the scene by a full second so that animations can finish, and two more
    // draw it with no time passing.
    for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    // At least three frames are drawn before the loading flag is trusted, because loading may not
    // have begun on the first one. The limit of 600 frames keeps a layer that never finishes from
    // hanging the test.
    if (maps)
      for (int i = 0; i < 600 && (i < 3 || maps->IsLoadingFeatures()); ++i) {
        scene.Render(surface->Canvas(), 0.05f);
        // The 0.05 above is scene time; this pause gives the loading real time to make progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    // Repeated because features that arrived during the wait may have started new animations or
    // layouts.
    for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }

  tirsane::testing::ThemeScope theme;
  // Declared before the relay, whose initializer uses it. Members are initialized in declaration
  // order, so moving this below the relay would hand over an install that is not yet constructed.
  test_support::ScriptedInstall install;
  std::shared_ptr<application::RelayClient> relay = test_support::RelayOverFakeInstall::RelayTo(install);
  std::shared_ptr<base::ServiceProvider> provider;
  std::shared_ptr<hv::HaulvaneUseCases> u;
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  // Null unless a test sets it. Save waits for map features only when it is set.
  std::shared_ptr<tirsane::maps::MapView> maps;
};

// Row counts are those of the scripted install, so a change to its script has to be matched here.
// The three boards also expect the shared status sentence, while the other pages expect no
// sentence at all.
TEST_F(ModuleInstallTest, EveryPageTheModuleLoadsOrReloadsShowsTheInstallsRows) {
  const std::string status = "Pooler yard \u00b7 6 drivers on duty \u00b7 3 current trips without a driver";
  // Loading is kept as a function, so a page is built when its turn comes and its failures are
  // reported under its own name.
  struct Case {
    const char* Name;
    std::size_t Rows;
    std::string Said;
    std::function<Shown()> Load;
  };
  const std::vector<Case> cases = {
      {"ports", 6, "",
       [&] {
         // The Ports list counts the terminals at each place from the rows the Terminals list showed.
         auto terminals = std::make_shared<hv::TerminalsPage>(u->Terminals, u->TerminalCommands);
         // The result is dropped: this load is here to fill the rows that the ports page reads
         // through the callback below.
         List(terminals);
         auto page = std::make_shared<hv::PlacesPage>(u->Places, u->PlaceCommands);
         // The callback holds the terminals page by value, which keeps it alive for as long as the
         // ports page can ask for its rows.
         page->SetTerminalRows([terminals] { return terminals->Rows(); });
         return List(page);
       }},
      {"terminals", 10, "",
       [&] { return List(std::make_shared<hv::TerminalsPage>(u->Terminals, u->TerminalCommands)); }},
      {"shipping-lines", 8, "",
       [&] {
         return List(std::make_shared<hv::ShippingLinesPage>(u->ShippingLines, u->ShippingLineCommands));
       }},
      {"lanes", 11, "", [&] { return List(std::make_shared<hv::LanesPage>(u->Lanes, u->LaneCommands)); }},
      {"cities", 14, "",
       [&] {
         // Loaded by hand and not through List, because this page exposes its rows and its note
         // directly.
         auto page = std::make_shared<hv::CitiesPage>(u->Cities, u->CityCommands, u->ServiceArea,
                                                      u->ServiceAreaCommands, u->AreaCities);
         page->SetDispatcher(ui);
         Track(*page);
         Await(page->RequeryAsync());
         return Shown{page, page->Rows().size(),
                      Unless(page->Note()) + Unless(page->View()->List()->ShownEmptyMessage())};
       }},
      {"rates", 16, "", [&] { return List(std::make_shared<hv::RatesPage>(u->Rates, u->RateCommands)); }},
      {"tariffs", 5, "",
       [&] { return List(std::make_shared<hv::TariffsPage>(u->Tariffs, u->TariffCommands)); }},
      {"quotes", 12, "",
       [&] {
         return Commercial(std::make_shared<hv::QuotesPage>(u->Quotes, u->QuoteConversion, u->QuoteCommands));
       }},
      {"bookings", 12, "",
       [&] { return Commercial(std::make_shared<hv::BookingsPage>(u->Bookings, u->BookingCommands)); }},
      {"organizations", 29, "", [&] { return Party(std::make_shared<hv::OrganizationsPage>(u->Parties)); }},
      {"contacts", 26, "", [&] { return Party(std::make_shared<hv::ContactsPage>(u->Parties)); }},
      {"orders", 12, "",
       [&] { return Commercial(std::make_shared<hv::OrdersPage>(u->Orders, u->OrderCommands)); }},
      {"containers", 20, "",
       [&] { return Commercial(std::make_shared<hv::ContainersPage>(u->Containers, u->ContainerCommands)); }},
      {"equipment", 6, "",
       [&] { return Commercial(std::make_shared<hv::EquipmentPage>(u->Equipment, u->EquipmentCommands)); }},
      {"zones", 10, "", [&] { return List(std::make_shared<hv::ZonesPage>(u->Zones, u->ZoneCommands)); }},
      {"drivers", 7, "",
       [&] { return List(std::make_shared<hv::DriversPage>(u->Drivers, u->DriverCommands)); }},
      {"billing", 10, "",
       [&] {
         // Billing reports a failure through Refusal, which neither of the shared list helpers
         // reads.
         auto page = std::make_shared<hv::BillingPage>(u->Billing, u->BillingCommands);
         page->SetDispatcher(ui);
         Track(*page);
         Await(page->RequeryAsync());
         return Shown{page, page->View()->Source().size(),
                      Unless(page->Refusal()) + Unless(page->View()->List()->ShownEmptyMessage())};
       }},
      {"yards", 1, "", [&] { return List(std::make_shared<hv::YardsPage>(u->Yard, u->YardCommands)); }},
      {"dispatch", 11, status,
       [&] {
         auto page = std::make_shared<hv::DispatchPage>(u->Dispatch, u->DispatchCommands, u->DispatchBoard,
                                                        MorningClock());
         page->SetDispatcher(ui);
         // Set before the load, so that the status sentence is already filled in when Await
         // returns.
         page->SetStatusLine(u->StatusLine);
         Track(*page);
         Await(page->RequeryAsync());
         // Cards and orders are counted apart: six cards stand on the board, while Rows compares
         // the eleven entries of the order list.
         EXPECT_EQ(page->Cards().size(), 6u);
         return Shown{page, page->Orders()->Items().size(), page->StatusText()->Text()};
       }},
      {"appointments", 3, status,
       [&] {
         auto page = std::make_shared<hv::AppointmentsPage>(u->Appointments, u->AppointmentCommands,
                                                            u->AppointmentBoard);
         page->SetDispatcher(ui);
         page->SetStatusLine(u->StatusLine);
         Track(*page);
         Await(page->RequeryAsync());
         EXPECT_EQ(page->Board()->Terminals->size(), 4u);
         EXPECT_EQ(page->Board()->Slots.Size(), 8u);
         // Rows is the list of what still needs an appointment; the board's terminals and slots
         // are checked separately above.
         return Shown{page, page->Needs()->Items().size(), page->StatusText()->Text()};
       }},
      {"yard", 40, status,
       [&] {
         auto page = std::make_shared<hv::YardPage>(u->Yard);
         page->SetDispatcher(ui);
         page->SetStatusLine(u->StatusLine);
         Track(*page);
         Await(page->RequeryAsync());
         // The header counts all positions, so the 40 tiles compared as Rows include the 34 that
         // are not occupied.
         EXPECT_EQ(
             page->HeaderLine()->Text(),
             "Pooler yard \u00b7 40 positions \u00b7 6 occupied \u00b7 storage accrues per day in position");
         return Shown{page, page->Tiles().size(), page->FooterLine()->Text()};
       }},
      {"today", 3, "",
       [&] {
         auto page = std::make_shared<hv::HaulvaneHomePage>(u->Operations, MorningClock());
         page->SetDispatcher(ui);
         page->SetStatusLine(u->StatusLine);
         // Not tracked, so Await runs just the query itself.
         Await(page->RequeryAsync());
         EXPECT_EQ(page->Summary()->Text(),
                   "Fri 14 Mar 2025 \u00b7 11 orders on the board \u00b7 3 current trips without a driver");
         EXPECT_TRUE(page->Alert()->IsOpen());
         std::size_t trips = 0;
         // The page also has trip rows that stay blank, so a row counts when it shows an order.
         // The comparison adds 1 or 0.
         for (const auto& trip : page->Trips()) trips += !trip.Order->Text().empty();
         return Shown{page, trips, page->TripMessage()->Text()};
       }},
      {"new-booking", 7, "",
       [&] {
         // The editor has no list to count, so Rows stands for the customers offered in its
         // lookup.
         auto page = std::make_shared<hv::BookingEditorPage>(u->Bookings, std::nullopt, u->Orders,
                                                             u->BookingTransitions, u->BookingCommands);
         page->SetDispatcher(ui);
         // The rating query is attached before loading, like the status line on the boards.
         page->SetRating(u->RatingQuery);
         Track(*page);
         Await(page->LoadAsync());
         // These lookups offer as many entries as the lanes and shipping-lines pages above list,
         // 11 and 8.
         EXPECT_EQ(page->Lane()->Rows().size(), 11u);
         EXPECT_EQ(page->SteamshipLine()->Rows().size(), 8u);
         return Shown{page, page->Customer()->Rows().size(), ""};
       }},
  };
  for (const auto& c : cases) {
    // Names the page in failures raised inside Load and Await too, not just in the two comparisons
    // below.
    SCOPED_TRACE(c.Name);
    const Shown shown = c.Load();
    EXPECT_EQ(shown.Rows, c.Rows);
    EXPECT_EQ(shown.Said, c.Said);
    // The picture is saved even when a comparison failed, which helps to see what the page did
    // show.
    Save(shown.Page, std::string("haulvane-install-") + c.Name + ".png");
  }
}

// Loads the page and its map, checks what each layer holds, then switches to aerials and waits for
// tile requests. The order matters: the features are counted after the first Save, which is what
// renders the map until they have arrived.
TEST_F(ModuleInstallTest, TheServiceAreaDrawsItsCountyCitiesAndZoneCellsOverAerials) {
  haulvane_test::HaulvaneAerials aerials;
  auto map = std::make_shared<hv::MapPage>(u->Map, &aerials.Tiles());
  auto page = std::make_shared<hv::ServiceAreaPage>(map, u->ServiceArea, u->Places, u->ServiceAreaCommands,
                                                    u->AreaCities, u->PlaceCommands);
  page->SetDispatcher(ui);
  Track(*page);
  std::vector<std::string> failed;
  // A layer's failure arrives through this event and not through the awaited load, so it is
  // collected from before the load starts.
  map->Map()->LayerFailed.Subscribe(
      [&](const tirsane::maps::MapView::LayerPtr& layer, std::exception_ptr fault) {
        failed.push_back(layer->Id() + ": " + MessageOf(fault));
      });
  Await(page->RequeryAsync());
  // The footer and the panel must agree: the three rules named here are the three rows of the
  // rules grid below.
  EXPECT_EQ(page->Listing().Footer(), "13 cities in your service area \u00b7 3 rules");
  EXPECT_EQ(page->Panel()->RulesGrid()->Items().size(), 3u);
  EXPECT_EQ(page->Panel()->PortsGrid()->Items().size(), 6u);
  EXPECT_TRUE(page->Panel()->Reach().CanStore);

  // Makes Save wait for the layers. Without it the first picture and the counts below could be
  // taken while features are still loading.
  maps = map->Map();
  Save(page, "haulvane-install-service-area.png");
  // Comparing whole lists prints the id and the message of each failed layer.
  EXPECT_EQ(failed, std::vector<std::string>{});
  EXPECT_EQ(maps->HeldFeaturesOf(*map->Counties()).size(), 5u);
  // A lower bound, so the layer may hold more than the 13 cities that the footer counts.
  EXPECT_GE(maps->HeldFeaturesOf(*map->Cities()).size(), 13u);
  EXPECT_EQ(maps->HeldFeaturesOf(*map->ZoneCellLayer()).size(), 14u);
  EXPECT_EQ(maps->HeldFeaturesOf(*map->Roads().at("primary")).size(), 3u);
  // The Savannah terminals: the map stands over Chatham County.
  EXPECT_EQ(maps->HeldFeaturesOf(*map->Terminals()).size(), 4u);

  // Switched after the first picture, so that the first one shows the map as it opens and the
  // second one the aerials.
  map->LayerPanel()->SetBasemap(tirsane::maps::MapBasemap::Aerials);
  // Save uses a scene of its own that ends with the call, so this wait needs another scene to
  // render the page in.
  tirsane::UiScene scene;
  scene.SetDispatcher(ui);
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 800));
  auto surface = tirsane::gfx::Surface::Create(1280, 800);
  // Stops at six tile requests or after 400 frames, about two seconds of pauses, whichever comes
  // first.
  for (int i = 0; i < 400 && aerials.Server().TileRequests() < 6; ++i) {
    scene.Render(surface->Canvas(), 0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A request that was counted is not yet a tile on screen. A further 100 frames, at least half a
  // second, give the answers time to arrive and be drawn.
  for (int i = 0; i < 100; ++i) {
    scene.Render(surface->Canvas(), 0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Checked after the loops because the first one also ends when its frames run out.
  EXPECT_GE(aerials.Server().TileRequests(), 6);
  Save(page, "haulvane-install-service-area-aerials.png");
}

}  // namespace
}  // namespace haulvane_screens_test
