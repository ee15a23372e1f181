/*
 * Builds the module's whole screen tree once, in the constructor, and then steers it by events.
 * Compose creates the shell and the pages from the use cases, subscribes handlers to their events,
 * and files the routed pages by rail label in app_.Pages, which OnRailSelected reads to show a
 * page and reload it if needed. Editors are built on request, shown over the list that asked, and
 * on closing show that list again and reload it if something changed. Work started by pages and
 * handlers goes through Track into one PendingWork, so that must exist before the first tracked
 * event. Handlers hold the module by plain pointer, so it must stay alive and in place while its
 * pages can raise events.
 */
#include "modules/haulvane/screens/HaulvaneHostedModule.h"

#include <exception>
#include <utility>
#include <vector>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/screens/area/CitiesPage.h"
#include "modules/haulvane/screens/area/ServiceAreaPage.h"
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
#include "modules/haulvane/screens/editors/ContainerEditorPage.h"
#include "modules/haulvane/screens/editors/EquipmentEditorPage.h"
#include "modules/haulvane/screens/editors/EquipmentPage.h"
#include "modules/haulvane/screens/editors/OrderEditorPage.h"
#include "modules/haulvane/screens/editors/QuoteEditorPage.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "modules/haulvane/screens/hosting/PartyEditorHost.h"
#include "modules/haulvane/screens/map/BladeMiniMaps.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/network/LaneEditorPage.h"
#include "modules/haulvane/screens/network/LanesPage.h"
#include "modules/haulvane/screens/network/RateEditorPage.h"
#include "modules/haulvane/screens/network/RatesPage.h"
#include "modules/haulvane/screens/network/TariffEditorPage.h"
#include "modules/haulvane/screens/network/TariffsPage.h"
#include "modules/haulvane/screens/network/YardEditorPage.h"
#include "modules/haulvane/screens/network/YardsPage.h"
#include "modules/haulvane/screens/parties/DriverEditorPage.h"
#include "modules/haulvane/screens/parties/DriversPage.h"
#include "modules/haulvane/screens/parties/ShippingLineEditorPage.h"
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"
#include "modules/haulvane/screens/places/PlaceEditorPage.h"
#include "modules/haulvane/screens/places/PlacesPage.h"
#include "modules/haulvane/screens/shell/HaulvaneShell.h"
#include "modules/haulvane/screens/shell/HaulvaneShellDocument.h"
#include "modules/haulvane/screens/shell/StubPage.h"
#include "modules/haulvane/screens/terminals/TerminalEditorPage.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"
#include "modules/haulvane/screens/zones/ZoneEditorPage.h"
#include "modules/haulvane/screens/zones/ZonesPage.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::haulvane {

namespace {

// The module's placeholder rows: a label and what the row stands for.
struct StubRow {
  const char* Label;
  const char* Description;
};

// Compose gives each row here a StubPage under its Label. The label must match the rail row's text
// exactly, because pages are looked up by that text.
constexpr StubRow StubRows[] = {
    {"Settings",
     "This module's own settings, contributed to the host's settings surface rather than drawn here. The "
     "ledger Billing posts to is the first of them; a host that mounts its surface puts it behind this "
     "row."},
};

// The problem text stays local to this call. A null description is passed on as it is: Compose
// then counts one leading row in the rail instead of asking the description how many there are.
std::shared_ptr<const tirsane::ShellDescription> DescribedShell() {
  std::optional<std::string> problem;
  return HaulvaneShellDocument::TryDescribe(problem);
}

// Keeps useCases_ non-null for the module's whole life, so Compose and the editor openers
// dereference it without a check. The single use cases inside it may still be null, which is why
// the openers test the one they need.
std::shared_ptr<HaulvaneUseCases> OrEmpty(std::shared_ptr<HaulvaneUseCases> useCases) {
  return useCases ? std::move(useCases) : HaulvaneHostedModule::EmptyUseCases();
}

// Does for the party editors what OrEmpty does for the use cases: parties_ is never null, and
// WireParties can call through it at any time.
std::shared_ptr<IPartyEditors> OrNone(std::shared_ptr<IPartyEditors> parties) {
  if (parties) return parties;
  return NoPartyEditors::Instance();
}

// Copies the rows of type Row out of a page's view and skips items of other types, for which As
// gives null. The result is a copy, so the caller can go on walking it while the page opens an
// editor or reloads its own list.
template <class Row, class Page>
std::vector<Row> RowsOf(const Page& page) {
  std::vector<Row> rows;
  for (const auto& item : page.View()->Source())
    if (const Row* row = item.template As<Row>()) rows.push_back(*row);
  return rows;
}

// Waits for every load, each already started; one fault is rethrown as it is, several together.
base::Task<> JoinLoadsAsync(std::vector<base::Task<>> loads) {
  // The vector of tasks is taken by value, so it lives in the coroutine's frame after LoadAsync,
  // which built it, has returned.
  std::vector<std::exception_ptr> faults;
  for (auto& load : loads) {
    // The try sits inside the loop so that a failed load does not end the waiting. The rest are
    // still awaited, and none is left running unobserved when this task completes.
    try {
      co_await load;
    } catch (...) {
      faults.push_back(std::current_exception());
    }
  }
  // With 19 loads and one failure the caller catches the original exception type; with two
  // failures it catches one AggregateException holding both. With none, the task simply completes.
  if (faults.size() == 1) std::rethrow_exception(faults.front());
  if (!faults.empty()) throw base::AggregateException(std::move(faults));
}

}  // namespace

// The map has no field of its own: the service area page owns it. The result is null until Compose
// has created that page.
std::shared_ptr<MapPage> HaulvaneApp::Map() const {
  return ServiceArea ? ServiceArea->Map() : nullptr;
}

// Prints each member as its type name or null, and the pages as a count. An app that was never
// composed reads "Shell = null" and "Pages = 0 routes". Map goes through Map(), so it is null
// whenever ServiceArea is.
std::string HaulvaneApp::ToString() const {
  auto of = [](const auto& member, const char* type) {
    return member ? std::string(type) : std::string("null");
  };
  return "HaulvaneApp { Shell = " + of(Shell, "HaulvaneShell") + ", Home = " + of(Home, "HaulvaneHomePage") +
         ", Pages = " + std::to_string(Pages.size()) + " routes, Places = " + of(Places, "PlacesPage") +
         ", Terminals = " + of(Terminals, "TerminalsPage") +
         ", ShippingLines = " + of(ShippingLines, "ShippingLinesPage") +
         ", Lanes = " + of(Lanes, "LanesPage") + ", Quotes = " + of(Quotes, "QuotesPage") +
         ", Bookings = " + of(Bookings, "BookingsPage") + ", Orders = " + of(Orders, "OrdersPage") +
         ", Containers = " + of(Containers, "ContainersPage") +
         ", Equipment = " + of(Equipment, "EquipmentPage") + ", Cities = " + of(Cities, "CitiesPage") +
         ", MiniMaps = " + of(MiniMaps, "BladeMiniMaps") + ", Rates = " + of(Rates, "RatesPage") +
         ", Tariffs = " + of(Tariffs, "TariffsPage") + ", Zones = " + of(Zones, "ZonesPage") +
         ", ServiceArea = " + of(ServiceArea, "ServiceAreaPage") + ", Map = " + of(Map(), "MapPage") +
         ", Drivers = " + of(Drivers, "DriversPage") + ", Yards = " + of(Yards, "YardsPage") +
         ", Yard = " + of(Yard, "YardPage") + ", Appointments = " + of(Appointments, "AppointmentsPage") +
         ", Dispatch = " + of(Dispatch, "DispatchPage") +
         ", Organizations = " + of(Organizations, "OrganizationsPage") +
         ", Contacts = " + of(Contacts, "ContactsPage") + ", Billing = " + of(Billing, "BillingPage") +
         ", Work = " + of(Work, "PendingWork") + " }";
}

// One instance, created on first use and shared by every module built without use cases. It is
// handed out as a mutable object, so a value set on it would show up in all of those modules.
const std::shared_ptr<HaulvaneUseCases>& HaulvaneHostedModule::EmptyUseCases() {
  static const auto empty = std::make_shared<HaulvaneUseCases>();
  return empty;
}

// These six labels must stay in step with the chain in OnRailSelected, which has one branch for
// each. A label added only here would show its page without a reload; one added only there would
// never be reached. The other routed pages keep what LoadAsync or a later requery gave them.
bool HaulvaneHostedModule::ReloadsWhenShown(const std::string& label) {
  return label == "Home" || label == "Billing" || label == "Dispatch" || label == "Appointments" ||
         label == "Yard" || label == "Service area";
}

// This and the next two constructors only fill in defaults and delegate to the last one, so there
// is a single path into Compose.
HaulvaneHostedModule::HaulvaneHostedModule()
    : HaulvaneHostedModule(DescribedShell(), nullptr, nullptr, nullptr, nullptr) {}

HaulvaneHostedModule::HaulvaneHostedModule(std::shared_ptr<HaulvaneUseCases> useCases,
                                           std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                                           std::shared_ptr<IPartyEditors> parties,
                                           std::shared_ptr<const HaulvaneMapTiles> mapTiles)
    : HaulvaneHostedModule(DescribedShell(), std::move(useCases), std::move(dispatcher), std::move(parties),
                           std::move(mapTiles)) {}

// Takes the description as given, null included, and runs on the shared empty use cases. Lists can
// be shown this way, but requests for most editors return early because the use case behind them
// is null.
HaulvaneHostedModule::HaulvaneHostedModule(std::shared_ptr<const tirsane::ShellDescription> description)
    : HaulvaneHostedModule(std::move(description), nullptr, nullptr, nullptr, nullptr) {}

HaulvaneHostedModule::HaulvaneHostedModule(std::shared_ptr<const tirsane::ShellDescription> description,
                                           std::shared_ptr<HaulvaneUseCases> useCases,
                                           std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                                           std::shared_ptr<IPartyEditors> parties,
                                           std::shared_ptr<const HaulvaneMapTiles> mapTiles)
    : useCases_(OrEmpty(std::move(useCases))),
      dispatcher_(std::move(dispatcher)),
      parties_(OrNone(std::move(parties))),
      mapTiles_(std::move(mapTiles)) {
  // Runs last, once all four members are set, because Compose reads every one of them. It throws
  // InvalidOperationException when a rail row has no page, and the exception leaves the
  // constructor, so a module with a dead row cannot be created.
  Compose(std::move(description));
}

HaulvaneHostedModule::~HaulvaneHostedModule() = default;

tirsane::IconGlyph HaulvaneHostedModule::Glyph() const {
  // Starting from None gives the glyph a defined value before the parse, whose success flag is not
  // consulted.
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  tirsane::IconGlyphNames::TryParse("alt_route", glyph);
  return glyph;
}

std::shared_ptr<tirsane::ModuleShell> HaulvaneHostedModule::Shell() const {
  return app_.Shell;
}

std::shared_ptr<application::PendingWork> HaulvaneHostedModule::Pending() const {
  return app_.Work;
}

// The one way into app_.Work. A null task means there is nothing to wait for and is dropped;
// anything else is moved in, so the caller's task is spent afterwards. Editor constructors that
// throw also end up here, wrapped by FromException, so their failures take the same road as failed
// loads.
void HaulvaneHostedModule::Track(base::Task<> task) {
  if (task.IsNull()) return;
  app_.Work->Track(std::move(task));
}

void HaulvaneHostedModule::Show(const std::shared_ptr<tirsane::UiElement>& page) {
  app_.Shell->ShowPage(page);
}

// Files a page under the exact text of its rail row. Routing the same label twice replaces the
// earlier page.
void HaulvaneHostedModule::Route(const std::string& label, std::shared_ptr<tirsane::UiElement> page) {
  app_.Pages[label] = std::move(page);
}

void HaulvaneHostedModule::Compose(std::shared_ptr<const tirsane::ShellDescription> description) {
  // This reference serves the composition itself. The handlers below run long after Compose has
  // returned, so they read useCases_ again through the module instead of capturing this local.
  const HaulvaneUseCases& uc = *useCases_;
  // Copied into every Working subscription below, so work a page starts by itself is tracked just
  // like work the module starts.
  const auto track = [this](base::Task<> task) { Track(std::move(task)); };
  app_.Shell = std::make_shared<HaulvaneShell>(std::move(description));
  const auto shell = app_.Shell;

  // Today.
  app_.Home = std::make_shared<HaulvaneHomePage>(uc.Operations);
  app_.Home->SetDispatcher(dispatcher_);
  app_.Home->SetStatusLine(uc.StatusLine);
  // Goes through the rail's selection rather than Show, so the selected row and the page agree,
  // and OnRailSelected does the reload the target may need.
  app_.Home->NavigateRequested.Subscribe(
      [this](const std::string& to) { app_.Shell->SelectDestination(to); });

  // Must come before any handler can fire, since Track dereferences it without a check.
  app_.Work = std::make_shared<application::PendingWork>();

  // The lists and the billing page.
  app_.Billing = std::make_shared<BillingPage>(uc.Billing, uc.BillingCommands);
  app_.Billing->SetDispatcher(dispatcher_);
  app_.Billing->Working.Subscribe(track);

  app_.Places = std::make_shared<PlacesPage>(uc.Places, uc.PlaceCommands);
  app_.Places->SetUi(dispatcher_);
  app_.Places->Working.Subscribe(track);

  app_.Terminals = std::make_shared<TerminalsPage>(uc.Terminals, uc.TerminalCommands);
  app_.Terminals->SetUi(dispatcher_);
  // The ports page reads the terminals page's rows at the moment it needs them, not a copy taken
  // now. The weak pointer stops one page from keeping the other alive; if the terminals page is
  // gone, the ports page gets an empty set of rows.
  app_.Places->SetTerminalRows([terminals = std::weak_ptr<TerminalsPage>(app_.Terminals)] {
    const auto page = terminals.lock();
    return page ? page->Rows() : PlacesPage::TerminalRows{};
  });
  app_.Terminals->Working.Subscribe(track);

  app_.ShippingLines = std::make_shared<ShippingLinesPage>(uc.ShippingLines, uc.ShippingLineCommands);
  app_.ShippingLines->SetUi(dispatcher_);
  app_.ShippingLines->Working.Subscribe(track);

  app_.Lanes = std::make_shared<LanesPage>(uc.Lanes, uc.LaneCommands);
  app_.Lanes->SetUi(dispatcher_);
  app_.Lanes->Working.Subscribe(track);

  app_.Rates = std::make_shared<RatesPage>(uc.Rates, uc.RateCommands);
  app_.Rates->SetUi(dispatcher_);
  app_.Rates->Working.Subscribe(track);
  // A rate opened from the rates list names no tariff and returns to that list. The tariffs page
  // below opens the same editor the other way round, with a tariff id and no rate, and returns to
  // itself.
  app_.Rates->EditorRequested.Subscribe([this](const std::optional<Rate>& rate) {
    OpenRateEditor(rate, std::nullopt, app_.Rates, [this] { return app_.Rates->RequeryAsync(); });
  });

  app_.Tariffs = std::make_shared<TariffsPage>(uc.Tariffs, uc.TariffCommands);
  app_.Tariffs->SetUi(dispatcher_);
  app_.Tariffs->Working.Subscribe(track);
  // The tariffs page has no route and is left out of LoadAsync, so it is loaded each time it is
  // opened from here. The page is shown first and fills when the query completes.
  app_.Rates->TariffsRequested.Subscribe([this] {
    Show(app_.Tariffs);
    Track(app_.Tariffs->RequeryAsync());
  });
  app_.Tariffs->NewRateRequested.Subscribe([this](const Tariff& tariff) {
    OpenRateEditor(std::nullopt, tariff.Id, app_.Tariffs, [this] { return app_.Tariffs->RequeryAsync(); });
  });
  app_.Tariffs->EditorRequested.Subscribe(
      [this](const std::optional<Tariff>& tariff) { OpenTariffEditor(tariff); });

  app_.Quotes = std::make_shared<QuotesPage>(uc.Quotes, uc.QuoteConversion, uc.QuoteCommands);
  app_.Quotes->SetDispatcher(dispatcher_);
  app_.Bookings = std::make_shared<BookingsPage>(uc.Bookings, uc.BookingCommands);
  app_.Bookings->SetDispatcher(dispatcher_);
  app_.Orders = std::make_shared<OrdersPage>(uc.Orders, uc.OrderCommands);
  app_.Orders->SetDispatcher(dispatcher_);

  app_.Cities = std::make_shared<CitiesPage>(uc.Cities, uc.CityCommands, uc.ServiceArea,
                                             uc.ServiceAreaCommands, uc.AreaCities);
  app_.Cities->SetDispatcher(dispatcher_);
  app_.Cities->Working.Subscribe(track);

  // The blades' mini maps.
  app_.MiniMaps = std::make_shared<BladeMiniMaps>(uc.Map);
  // Attaching needs the three views, so this must follow the creation of the places, terminals and
  // cities pages.
  app_.MiniMaps->Attach(app_.Places->View(), track, dispatcher_);
  app_.MiniMaps->Attach(app_.Terminals->View(), track, dispatcher_);
  app_.MiniMaps->Attach(app_.Cities->View(), track, dispatcher_);
  app_.Cities->NavigateRequested.Subscribe(
      [this](const std::string& to) { app_.Shell->SelectDestination(to); });

  // The map, owned and shown by the service area page.
  auto map = std::make_shared<MapPage>(uc.Map, mapTiles_.get());
  app_.ServiceArea = std::make_shared<ServiceAreaPage>(map, uc.ServiceArea, uc.Places, uc.ServiceAreaCommands,
                                                       uc.AreaCities, uc.PlaceCommands);
  app_.ServiceArea->SetUi(dispatcher_);
  app_.ServiceArea->Working.Subscribe(track);

  // The operations pages.
  app_.Zones = std::make_shared<ZonesPage>(uc.Zones, uc.ZoneCommands);
  app_.Zones->SetUi(dispatcher_);
  app_.Zones->Working.Subscribe(track);

  app_.Appointments =
      std::make_shared<AppointmentsPage>(uc.Appointments, uc.AppointmentCommands, uc.AppointmentBoard);
  app_.Appointments->SetUi(dispatcher_);
  app_.Appointments->SetStatusLine(uc.StatusLine);
  app_.Appointments->Working.Subscribe(track);

  app_.Dispatch = std::make_shared<DispatchPage>(uc.Dispatch, uc.DispatchCommands, uc.DispatchBoard);
  app_.Dispatch->SetUi(dispatcher_);
  app_.Dispatch->SetStatusLine(uc.StatusLine);

  app_.Yard = std::make_shared<YardPage>(uc.Yard);
  app_.Yard->SetUi(dispatcher_);
  app_.Yard->SetStatusLine(uc.StatusLine);
  app_.Yard->Working.Subscribe(track);

  app_.Yards = std::make_shared<YardsPage>(uc.Yard, uc.YardCommands);
  app_.Yards->SetUi(dispatcher_);
  app_.Yards->Working.Subscribe(track);
  // Yards works like the tariffs page: no rail row leads to it and LoadAsync skips it, so this
  // request both shows and loads it. Opening a yard from that list goes back to the board and
  // requeries it for the chosen id.
  app_.Yard->YardsRequested.Subscribe([this] {
    Show(app_.Yards);
    Track(app_.Yards->RequeryAsync());
  });
  app_.Yards->OpenRequested.Subscribe([this](const std::string& yardId) {
    Show(app_.Yard);
    Track(app_.Yard->RequeryAsync(base::wire::NullableText(yardId)));
  });
  app_.Yards->EditorRequested.Subscribe([this](const std::optional<YardRow>& row) {
    // Without the use case the request does nothing at all. The other editor handlers have the
    // same guard; it keeps a module on empty use cases quiet, where building the editor might put
    // a failure into the tracker.
    if (!useCases_->Yard) return;
    const auto& uc = *useCases_;
    // Capturing by reference is sound because OpenEditor calls the factory once, before it
    // returns. The reload callback runs much later, when the editor closes, so it captures only
    // the module.
    OpenEditor([&] { return std::make_shared<YardEditorPage>(uc.Yard, row, uc.YardCommands); }, app_.Yards,
               [this] { return app_.Yards->RequeryAsync(); });
  });
  app_.Dispatch->Working.Subscribe(track);

  // Drivers, containers and equipment.
  app_.Drivers = std::make_shared<DriversPage>(uc.Drivers, uc.DriverCommands);
  app_.Drivers->SetUi(dispatcher_);
  app_.Drivers->Working.Subscribe(track);
  app_.Drivers->EditorRequested.Subscribe([this](const std::optional<DriverRow>& row, bool subcontract) {
    if (!useCases_->Drivers) return;
    const auto& uc = *useCases_;
    OpenEditor(
        [&] { return std::make_shared<DriverEditorPage>(uc.Drivers, row, subcontract, uc.DriverCommands); },
        app_.Drivers, [this] { return app_.Drivers->RequeryAsync(); });
  });

  app_.Containers = std::make_shared<ContainersPage>(uc.Containers, uc.ContainerCommands);
  app_.Containers->SetDispatcher(dispatcher_);
  app_.Containers->Working.Subscribe(track);

  app_.Equipment = std::make_shared<EquipmentPage>(uc.Equipment, uc.EquipmentCommands);
  app_.Equipment->SetDispatcher(dispatcher_);
  app_.Equipment->Working.Subscribe(track);

  app_.Containers->EditorRequested.Subscribe([this](const std::optional<Container>& container) {
    if (!useCases_->Containers) return;
    const auto& uc = *useCases_;
    OpenEditor(
        [&] {
          return std::make_shared<ContainerEditorPage>(uc.Containers, container, uc.ContainerTransitions,
                                                       uc.ContainerCommands);
        },
        app_.Containers, [this] { return app_.Containers->RequeryAsync(); });
  });
  app_.Equipment->EditorRequested.Subscribe([this](const std::optional<EquipmentUnit>& unit) {
    if (!useCases_->Equipment) return;
    const auto& uc = *useCases_;
    OpenEditor(
        [&] { return std::make_shared<EquipmentEditorPage>(uc.Equipment, unit, uc.EquipmentCommands); },
        app_.Equipment, [this] { return app_.Equipment->RequeryAsync(); });
  });

  // Orders, quotes and bookings.
  app_.Orders->Working.Subscribe(track);
  app_.Quotes->Working.Subscribe(track);
  app_.Bookings->Working.Subscribe(track);
  // Bookings is not among the pages that reload when shown, so without this a booking made from a
  // quote would not appear until something else requeried the list.
  app_.Quotes->Booked.Subscribe([this] { Track(app_.Bookings->RequeryAsync()); });
  app_.Bookings->EditorRequested.Subscribe(
      [this](const std::optional<Booking>& booking, const std::optional<std::string>& tab) {
        OpenBookingEditor(booking, tab);
      });
  app_.Orders->EditorRequested.Subscribe(
      [this](const std::optional<Order>& order, const std::optional<std::string>& tab) {
        // OpenOrderEditor does not check for the orders use case itself, so each caller has to.
        // The booking editor's request further down makes the same check.
        if (!useCases_->Orders) return;
        OpenOrderEditor(
            order, std::nullopt, app_.Orders, [this] { Track(app_.Orders->RequeryAsync()); }, tab);
      });

  // The parties, whose editors belong to Accounting.
  app_.Organizations = std::make_shared<OrganizationsPage>(uc.Parties);
  app_.Organizations->SetDispatcher(dispatcher_);
  app_.Contacts = std::make_shared<ContactsPage>(uc.Parties);
  app_.Contacts->SetDispatcher(dispatcher_);
  // The host gets its own shared hold on the shell instead of going through the module.
  // WireParties follows because its handlers call the host.
  partyHost_ = std::make_shared<PartyEditorHost>(
      [shell](const std::shared_ptr<tirsane::UiElement>& page) { shell->ShowPage(page); }, track,
      dispatcher_);
  WireParties();

  app_.Shell->NewBookingInvoked.Subscribe(
      [this] { app_.Bookings->RequestEditor(std::nullopt, std::nullopt); });
  // The charge arrives by reference, but OpenChargeOwnerAsync takes it by value, since the
  // coroutine goes on after this event has ended.
  app_.Billing->EditRequested.Subscribe(
      [this](const Charge& charge) { Track(OpenChargeOwnerAsync(charge)); });

  // The remaining editors.
  app_.Quotes->EditorRequested.Subscribe(
      [this](const std::optional<Quote>& quote, const std::optional<std::string>& tab) {
        if (!useCases_->Quotes) return;
        const auto& uc = *useCases_;
        OpenEditor(
            [&] {
              auto editor = std::make_shared<QuoteEditorPage>(uc.Quotes, quote, uc.QuoteConversion,
                                                              uc.QuoteTransitions, uc.QuoteCommands);
              editor->SetRating(uc.RatingQuery);
              editor->SetOpenTab(tab);
              return editor;
            },
            app_.Quotes, [this] { return app_.Quotes->RequeryAsync(); });
      });
  app_.Places->EditorRequested.Subscribe([this](const std::optional<haulvane::Place>& place) {
    if (!useCases_->Places) return;
    const auto& uc = *useCases_;
    // The names of the listed terminals at the place's port; none for a new place.
    std::vector<std::string> names;
    // Matches on the port code among the rows the terminals page holds right now. If the place is
    // NLRTM and two of five listed terminals carry that code, two names are passed. Rows without a
    // terminal are skipped, and the list is empty if the terminals have not loaded yet.
    if (place)
      for (const TerminalRow& row : app_.Terminals->Rows())
        if (row.Terminal && row.Terminal->PortLocode == place->Locode)
          names.push_back(base::wire::TextOf(row.Terminal->Name));
    std::shared_ptr<PlaceEditorPage> editor;
    try {
      editor = std::make_shared<PlaceEditorPage>(uc.Places, place, names, uc.PlaceCommands);
    } catch (...) {
      Track(base::Task<>::FromException(std::current_exception()));
      return;
    }
    // The ports editor loads before it is shown.
    editor->SetUi(dispatcher_);
    editor->Working.Subscribe([this](base::Task<> task) { Track(std::move(task)); });
    // The load is started, not awaited, before the page is shown. OpenEditor does it the other way
    // round, showing first, so this handler cannot be folded into it without changing that order.
    Track(editor->LoadAsync());
    editor->Closed.Subscribe([this](bool changed) {
      Show(app_.Places);
      if (changed) Track(app_.Places->RequeryAsync());
    });
    Show(editor);
  });
  app_.Terminals->EditorRequested.Subscribe([this](const std::optional<Terminal>& terminal) {
    if (!useCases_->Terminals) return;
    const auto& uc = *useCases_;
    OpenEditor(
        [&] { return std::make_shared<TerminalEditorPage>(uc.Terminals, terminal, uc.TerminalCommands); },
        app_.Terminals, [this] { return app_.Terminals->RequeryAsync(); });
  });
  app_.ShippingLines->EditorRequested.Subscribe([this](const std::optional<ShippingLineRow>& row) {
    if (!useCases_->ShippingLines) return;
    const auto& uc = *useCases_;
    OpenEditor(
        [&] {
          return std::make_shared<ShippingLineEditorPage>(uc.ShippingLines, row, uc.ShippingLineCommands);
        },
        app_.ShippingLines, [this] { return app_.ShippingLines->RequeryAsync(); });
  });
  app_.Lanes->EditorRequested.Subscribe([this](const std::optional<Lane>& lane) {
    if (!useCases_->Lanes) return;
    const auto& uc = *useCases_;
    OpenEditor([&] { return std::make_shared<LaneEditorPage>(uc.Lanes, lane, uc.LaneCommands); }, app_.Lanes,
               [this] { return app_.Lanes->RequeryAsync(); });
  });
  app_.Zones->EditorRequested.Subscribe([this](const std::optional<Zone>& zone) {
    if (!useCases_->Zones) return;
    const auto& uc = *useCases_;
    OpenEditor(
        [&] { return std::make_shared<ZoneEditorPage>(uc.Zones, zone, uc.Cities, uc.Map, uc.ZoneCommands); },
        app_.Zones, [this] { return app_.Zones->RequeryAsync(); });
  });

  // The routes, in the rail's order of kinds: Today, the record lists, the placeholders, then the boards
  // and the pages that load when shown.
  Route("Home", app_.Home);
  // Maps rail text to page, and the two can differ: the "Ports" row opens the places page. An
  // entry here becomes a route only if the shell also lists its label among its destinations.
  const std::map<std::string, std::shared_ptr<tirsane::UiElement>> lists{
      {"Quotes", app_.Quotes},
      {"Bookings", app_.Bookings},
      {"Orders", app_.Orders},
      {"Containers", app_.Containers},
      {"Lanes", app_.Lanes},
      {"Rates", app_.Rates},
      {"Zones", app_.Zones},
      {"Shipping lines", app_.ShippingLines},
      {"Terminals", app_.Terminals},
      {"Ports", app_.Places},
      {"Organizations", app_.Organizations},
      {"Contacts", app_.Contacts},
      {"Drivers", app_.Drivers}};
  for (const std::string& label : HaulvaneShell::Destinations()) {
    const auto page = lists.find(label);
    // A label the shell knows and this map does not is a mismatch between the two lists. It stops
    // construction here instead of leaving a row that does nothing when selected.
    if (page == lists.end())
      throw base::InvalidOperationException("The rail's " + label + " row has no page.");
    Route(label, page->second);
  }
  for (const StubRow& stub : StubRows)
    Route(stub.Label, std::make_shared<StubPage>(stub.Label, stub.Description));
  Route("Cities", app_.Cities);
  Route("Service area", app_.ServiceArea);
  Route("Billing", app_.Billing);
  Route("Dispatch", app_.Dispatch);
  Route("Appointments", app_.Appointments);
  Route("Yard", app_.Yard);
  app_.Containers->AppointmentRequested.Subscribe([this](const std::string& number) {
    // The focus is set before the selection, because selecting the row makes OnRailSelected
    // requery the appointments page. In the other order the query could start without the focus.
    // The terminal request below and the driver pick in the order editor keep the same order.
    app_.Appointments->SetFocusContainer(Container::Normalise(number));
    app_.Shell->SelectDestination("Appointments");
  });
  app_.Terminals->AppointmentsRequested.Subscribe([this](const std::string& terminalId) {
    app_.Appointments->SetFocusTerminal(terminalId);
    app_.Shell->SelectDestination("Appointments");
  });
  Route("Equipment", app_.Equipment);

  // A described rail may name rows the module has no page for: every destination row must be routed.
  const auto& shellDescription = app_.Shell->Description();
  // Leading rows come before the destinations and need no page, so the check starts behind them. A
  // description with two Lead entries starts it at index 2; without a description one leading row
  // is assumed and it starts at index 1.
  const std::size_t firstDestination = shellDescription ? shellDescription->Lead.size() : 1;
  const auto& items = app_.Shell->Nav()->Items();
  for (std::size_t i = firstDestination; i < items.size(); ++i)
    if (!app_.Pages.contains(items[i]->Text))
      throw base::InvalidOperationException("The rail's " + items[i]->Text + " row has no page.");

  // The subscription comes last on purpose of order: selecting Home here does not reach
  // OnRailSelected, so no query starts during construction. That is also why Home is shown by
  // hand. The first data comes from LoadAsync.
  Show(app_.Home);
  app_.Shell->SelectDestination("Home");
  app_.Shell->Nav()->SelectionChanged().Subscribe([this](std::int32_t index) { OnRailSelected(index); });
}

void HaulvaneHostedModule::OnRailSelected(int index) {
  const auto& items = app_.Shell->Nav()->Items();
  // The sign is tested before the cast, because a negative index such as -1 would turn into a huge
  // unsigned number. Out-of-range values leave the current page as it is.
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  const std::string label = items[static_cast<std::size_t>(index)]->Text;
  const auto page = app_.Pages.find(label);
  // A row without a route, such as a leading row, is ignored and the current page stays.
  if (page == app_.Pages.end()) return;
  // The page appears at once with its old rows, and the reload below replaces them when it
  // completes.
  Show(page->second);
  if (!ReloadsWhenShown(label)) return;
  if (label == "Home")
    Track(app_.Home->RequeryAsync());
  else if (label == "Billing")
    Track(app_.Billing->RequeryAsync());
  else if (label == "Dispatch")
    Track(app_.Dispatch->RequeryAsync());
  else if (label == "Appointments")
    Track(app_.Appointments->RequeryAsync());
  else if (label == "Yard")
    Track(app_.Yard->RequeryAsync());
  else if (label == "Service area")
    Track(app_.ServiceArea->RequeryAsync());
}

// Collects one requery for each of 19 pages, all under the same cancellation token, and returns a
// task that ends when all of them have. Billing and the service area are left out because they
// load when shown, and tariffs and yards because they load when opened from another page.
base::Task<> HaulvaneHostedModule::LoadAsync(base::CancellationToken cancellation) {
  std::vector<base::Task<>> loads;
  // Matches the number of loads pushed below. It only sets capacity, so a wrong figure would cost
  // a reallocation and nothing else.
  loads.reserve(19);
  loads.push_back(app_.Places->RequeryAsync(cancellation));
  loads.push_back(app_.Terminals->RequeryAsync(cancellation));
  loads.push_back(app_.ShippingLines->RequeryAsync(cancellation));
  loads.push_back(app_.Lanes->RequeryAsync(cancellation));
  loads.push_back(app_.Cities->RequeryAsync(cancellation));
  loads.push_back(app_.Rates->RequeryAsync(cancellation));
  loads.push_back(app_.Quotes->RequeryAsync(cancellation));
  loads.push_back(app_.Bookings->RequeryAsync(cancellation));
  loads.push_back(app_.Organizations->RequeryAsync(cancellation));
  loads.push_back(app_.Contacts->RequeryAsync(cancellation));
  loads.push_back(app_.Orders->RequeryAsync(cancellation));
  loads.push_back(app_.Containers->RequeryAsync(cancellation));
  loads.push_back(app_.Equipment->RequeryAsync(cancellation));
  loads.push_back(app_.Zones->RequeryAsync(cancellation));
  loads.push_back(app_.Drivers->RequeryAsync(cancellation));
  loads.push_back(app_.Dispatch->RequeryAsync(cancellation));
  loads.push_back(app_.Appointments->RequeryAsync(cancellation));
  loads.push_back(app_.Yard->RequeryAsync(cancellation));
  loads.push_back(app_.Home->RequeryAsync(cancellation));
  return JoinLoadsAsync(std::move(loads));
}

// Shows the selected row's page again without reloading it, even for the labels that reload on
// selection. With nothing selected, or a row without a route, the current page stays.
void HaulvaneHostedModule::AfterScreenDrawn() {
  const auto selected = app_.Shell->SelectedDestination();
  if (!selected) return;
  const auto page = app_.Pages.find(*selected);
  if (page != app_.Pages.end()) Show(page->second);
}

// Can be true only while the service area page is the one on display, since that is where the map
// is drawn. A map still fetching features behind another page does not count, and a missing map or
// map view counts as finished.
bool HaulvaneHostedModule::StillDrawing() const {
  if (app_.Shell->CurrentPage() != app_.ServiceArea) return false;
  const auto map = app_.Map();
  return map && map->Map() && map->Map()->IsLoadingFeatures();
}

// The shared path for editors that need no extra wiring. The factory must return a shared pointer
// to a page with SetUi, Working, Closed and LoadAsync. It is called before this returns, while
// back and reload are kept until the editor closes.
template <class Make>
void HaulvaneHostedModule::OpenEditor(Make make, std::shared_ptr<tirsane::UiElement> back,
                                      std::function<base::Task<>()> reload) {
  // An editor refuses to be built without the ports it saves through; that failure is the tracker's,
  // and nothing opens.
  decltype(make()) editor;
  try {
    editor = make();
  } catch (...) {
    Track(base::Task<>::FromException(std::current_exception()));
    return;
  }
  editor->SetUi(dispatcher_);
  // Working and Closed are subscribed before the editor is shown or loaded, so nothing it raises
  // during either step is missed.
  editor->Working.Subscribe([this](base::Task<> task) { Track(std::move(task)); });
  // The list comes back first and is requeried only if the editor reports a change; a cancelled
  // edit costs no query. The handler does not capture the editor, which would make the editor keep
  // itself alive.
  editor->Closed.Subscribe([this, back = std::move(back), reload = std::move(reload)](bool changed) {
    Show(back);
    if (changed) Track(reload());
  });
  Show(editor);
  Track(editor->LoadAsync());
}

// Follows the same steps as OpenEditor but adds the rating query, the tab to open on and the
// request to raise an order, all set before the editor is shown.
void HaulvaneHostedModule::OpenBookingEditor(std::optional<Booking> booking, std::optional<std::string> tab) {
  if (!useCases_->Bookings) return;
  const auto& uc = *useCases_;
  std::shared_ptr<BookingEditorPage> editor;
  try {
    editor = std::make_shared<BookingEditorPage>(uc.Bookings, std::move(booking), uc.Orders,
                                                 uc.BookingTransitions, uc.BookingCommands);
  } catch (...) {
    Track(base::Task<>::FromException(std::current_exception()));
    return;
  }
  editor->SetRating(uc.RatingQuery);
  editor->SetOpenTab(std::move(tab));
  // A new order raised here returns to this editor, whose orders reload with the list's after a save.
  std::weak_ptr<BookingEditorPage> weak = editor;
  // The subscription belongs to the editor, so a shared pointer in it would be a cycle and the
  // editor would never be freed. It is locked only for the call, and the order editor then holds
  // it as its way back, so the very same booking editor is shown again rather than a new one.
  editor->RaiseOrderRequested.Subscribe([this, weak](const std::string& bookingRef) {
    const auto self = weak.lock();
    if (!self || !useCases_->Orders) return;
    OpenOrderEditor(
        std::nullopt, bookingRef, self,
        [this, weak] {
          // Two lists can show the new order: the one inside this booking editor and the orders
          // page. Neither requery is awaited, and the editor's is skipped if it is gone by then.
          if (const auto page = weak.lock()) Track(page->RefreshOrdersAsync());
          Track(app_.Orders->RequeryAsync());
        },
        std::nullopt);
  });
  editor->SetUi(dispatcher_);
  editor->Working.Subscribe([this](base::Task<> task) { Track(std::move(task)); });
  editor->Closed.Subscribe([this](bool changed) {
    Show(app_.Bookings);
    if (changed) Track(app_.Bookings->RequeryAsync());
  });
  Show(editor);
  Track(editor->LoadAsync());
}

// The caller must have checked that the orders use case exists. The callback returns nothing,
// unlike OpenEditor's reload, because a caller may have several queries to start; it tracks them
// itself. An empty callback is allowed.
void HaulvaneHostedModule::OpenOrderEditor(std::optional<Order> order, std::optional<std::string> bookingRef,
                                           std::shared_ptr<tirsane::UiElement> back,
                                           std::function<void()> afterSave, std::optional<std::string> tab) {
  const auto& uc = *useCases_;
  std::shared_ptr<OrderEditorPage> editor;
  try {
    editor = std::make_shared<OrderEditorPage>(uc.Orders, std::move(order), std::move(bookingRef), uc.Trips,
                                               uc.OrderCommands, uc.OrderTransitions);
  } catch (...) {
    Track(base::Task<>::FromException(std::current_exception()));
    return;
  }
  editor->SetUi(dispatcher_);
  editor->SetOpenTab(std::move(tab));
  editor->SetRating(uc.RatingQuery);
  // Leaves the order editor for the dispatch board. Since Dispatch reloads when shown, the trip is
  // set as its focus first.
  editor->PickDriverRequested.Subscribe([this](const std::string& tripRef) {
    app_.Dispatch->SetFocusTrip(tripRef);
    app_.Shell->SelectDestination("Dispatch");
  });
  editor->Working.Subscribe([this](base::Task<> task) { Track(std::move(task)); });
  editor->Closed.Subscribe([this, back = std::move(back), afterSave = std::move(afterSave)](bool changed) {
    Show(back);
    if (changed && afterSave) afterSave();
  });
  Show(editor);
  Track(editor->LoadAsync());
}

void HaulvaneHostedModule::OpenRateEditor(std::optional<Rate> rate, std::optional<std::string> tariffId,
                                          std::shared_ptr<tirsane::UiElement> back,
                                          std::function<base::Task<>()> refresh) {
  if (!useCases_->Rates) return;
  const auto& uc = *useCases_;
  OpenEditor(
      [&] {
        // Moving the captured arguments out is fine only because OpenEditor calls the factory a
        // single time; a second call would see moved-from values.
        return std::make_shared<RateEditorPage>(uc.Rates, std::move(rate), std::move(tariffId),
                                                uc.RateCommands);
      },
      std::move(back), std::move(refresh));
}

// A null tariff starts a new one. The editor is built here rather than through OpenEditor because
// its request for a new rate has to be wired before it is shown.
void HaulvaneHostedModule::OpenTariffEditor(const std::optional<Tariff>& tariff) {
  if (!useCases_->Tariffs) return;
  const auto& uc = *useCases_;
  std::shared_ptr<TariffEditorPage> editor;
  try {
    editor = std::make_shared<TariffEditorPage>(uc.Tariffs, tariff, uc.TariffCommands);
  } catch (...) {
    Track(base::Task<>::FromException(std::current_exception()));
    return;
  }
  // A rate started here returns to the tariffs list, not to this editor.
  editor->NewRateRequested.Subscribe([this](const Tariff& owner) {
    OpenRateEditor(std::nullopt, owner.Id, app_.Tariffs, [this] { return app_.Tariffs->RequeryAsync(); });
  });
  editor->SetUi(dispatcher_);
  editor->Working.Subscribe([this](base::Task<> task) { Track(std::move(task)); });
  editor->Closed.Subscribe([this](bool saved) {
    Show(app_.Tariffs);
    if (saved) Track(app_.Tariffs->RequeryAsync());
  });
  Show(editor);
  Track(editor->LoadAsync());
}

// Finds the record a charge belongs to and opens it on its Charges tab. The list is requeried
// first, so a record added since the last load can be found. The first row whose reference equals
// the charge's owner wins; if none matches, or the owner is of another kind, nothing opens. A
// failed requery ends the task before the search and reaches the tracker through the caller.
base::Task<> HaulvaneHostedModule::OpenChargeOwnerAsync(Charge charge) {
  const std::string owner = base::wire::TextOf(charge.OwnerRef);
  switch (charge.OwnerKind) {
    case ChargeOwnerKind::Quote: {
      co_await app_.Quotes->RequeryAsync();
      for (const QuoteRow& row : RowsOf<QuoteRow>(*app_.Quotes))
        if (row.Quote && row.Quote->Ref && *row.Quote->Ref == owner) {
          // Asks the page instead of building the editor here, so the editor opens through the
          // same handler, with the same way back, as a request from the list itself.
          app_.Quotes->RequestEditor(row.Quote, "Charges");
          break;
        }
      break;
    }
    case ChargeOwnerKind::Booking: {
      co_await app_.Bookings->RequeryAsync();
      for (const BookingRow& row : RowsOf<BookingRow>(*app_.Bookings))
        if (row.Booking && row.Booking->Ref && *row.Booking->Ref == owner) {
          app_.Bookings->RequestEditor(row.Booking, "Charges");
          break;
        }
      break;
    }
    case ChargeOwnerKind::Order: {
      co_await app_.Orders->RequeryAsync();
      for (const OrderRow& row : RowsOf<OrderRow>(*app_.Orders))
        if (row.Order && row.Order->Ref && *row.Order->Ref == owner) {
          app_.Orders->RequestEditor(row.Order, "Charges");
          break;
        }
      break;
    }
    default:
      break;
  }
}

// Both callbacks are taken by value so they live in the coroutine's frame across the two waits. If
// the reload throws, the focus is skipped.
base::Task<> HaulvaneHostedModule::RefocusAsync(std::function<base::Task<>()> reload,
                                                std::function<void()> focus) {
  co_await reload();
  // A reload may resume on another thread, and focusing touches the page, so the dispatcher switch
  // stands between them.
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  focus();
}

// Gives organizations and contacts the same flow: one opener for each page serves both create and
// edit, with an empty id meaning a new record. It needs the two pages and the party host, so
// Compose calls it after creating them.
void HaulvaneHostedModule::WireParties() {
  // The pages are the module's: their own events hold them by plain pointer, or each would keep itself.
  OrganizationsPage* organizations = app_.Organizations.get();
  ContactsPage* contacts = app_.Contacts.get();
  auto openOrganization = [this, organizations](std::optional<std::string> id) {
    // The host receives the call that fetches the editor, the page to go back to, a sink that puts
    // a note on that page's own frame, and the step after a save. That last step requeries the
    // list before focusing the saved id, since a new record has no row until then.
    Track(partyHost_->OpenAsync(
        [parties = parties_, id] { return parties->OrganizationAsync(id); }, app_.Organizations,
        [organizations](const std::string& note) { organizations->View()->Frame()->ShowRuleNote(note); },
        [this, organizations](const std::string& saved) {
          return RefocusAsync([organizations] { return organizations->RequeryAsync(); },
                              [organizations, saved] { organizations->Focus(saved); });
        }));
  };
  // The plain pointers stay valid because app_ holds both pages for as long as the module lives.
  // Replacing a page after this point would leave these handlers pointing at the old one.
  auto openContact = [this, contacts](std::optional<std::string> id) {
    Track(partyHost_->OpenAsync(
        [parties = parties_, id] { return parties->ContactAsync(id); }, app_.Contacts,
        [contacts](const std::string& note) { contacts->View()->Frame()->ShowRuleNote(note); },
        [this, contacts](const std::string& saved) {
          return RefocusAsync([contacts] { return contacts->RequeryAsync(); },
                              [contacts, saved] { contacts->Focus(saved); });
        }));
  };
  app_.Organizations->CreateRequested.Subscribe([openOrganization] { openOrganization(std::nullopt); });
  app_.Organizations->EditRequested.Subscribe(
      [openOrganization](const std::string& id) { openOrganization(id); });
  app_.Contacts->CreateRequested.Subscribe([openContact] { openContact(std::nullopt); });
  app_.Contacts->EditRequested.Subscribe([openContact](const std::string& id) { openContact(id); });
}

}  // namespace modules::haulvane
