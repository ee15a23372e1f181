#include "modules/haulvane/screens/HaulvaneHostedModule.h"

#include <exception>
#include <utility>
#include <vector>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/area/AreaPages.h"
#include "modules/haulvane/screens/area/ServiceAreaPage.h"
#include "modules/haulvane/screens/boards/BoardPages.h"
#include "modules/haulvane/screens/commercial/CommercialPages.h"
#include "modules/haulvane/screens/editors/EditorPages.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/screens/map/MapPages.h"
#include "modules/haulvane/screens/network/NetworkPages.h"
#include "modules/haulvane/screens/parties/PartyPages.h"
#include "modules/haulvane/screens/places/PlacePages.h"
#include "modules/haulvane/screens/settings/SettingsPages.h"
#include "modules/haulvane/screens/shell/HaulvaneShell.h"
#include "modules/haulvane/screens/shell/HaulvaneShellDocument.h"
#include "modules/haulvane/screens/terminals/TerminalPages.h"
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"
#include "modules/haulvane/screens/today/TodayPages.h"
#include "modules/haulvane/screens/zones/ZonePages.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::haulvane {

namespace {

// Each folder's page table, registered in this order: the terminals lend the ports list their rows and the
// blades' mini maps attach to the lists before them; every other hand-off finds its page when it fires.
using RegisterPages = void (*)(HaulvaneRegistry&);
constexpr RegisterPages Folders[] = {RegisterTodayPages,    RegisterCommercialPages, RegisterPlacePages,
                                     RegisterTerminalPages, RegisterPartyPages,      RegisterNetworkPages,
                                     RegisterAreaPages,     RegisterMapPages,        RegisterZonePages,
                                     RegisterBoardPages,    RegisterEditorPages,     RegisterSettingsPages};

std::shared_ptr<const tirsane::ShellDescription> DescribedShell() {
  std::optional<std::string> problem;
  return HaulvaneShellDocument::TryDescribe(problem);
}

std::shared_ptr<HaulvaneUseCases> OrEmpty(std::shared_ptr<HaulvaneUseCases> useCases) {
  return useCases ? std::move(useCases) : HaulvaneHostedModule::EmptyUseCases();
}

std::shared_ptr<IPartyEditors> OrNone(std::shared_ptr<IPartyEditors> parties) {
  if (parties) return parties;
  return NoPartyEditors::Instance();
}

// Waits for every load, each already started; one fault is rethrown as it is, several together.
base::Task<> JoinLoadsAsync(std::vector<base::Task<>> loads) {
  std::vector<std::exception_ptr> faults;
  for (auto& load : loads) {
    try {
      co_await load;
    } catch (...) {
      faults.push_back(std::current_exception());
    }
  }
  if (faults.size() == 1) std::rethrow_exception(faults.front());
  if (!faults.empty()) throw base::AggregateException(std::move(faults));
}

}  // namespace

std::shared_ptr<MapPage> HaulvaneApp::Map() const {
  return ServiceArea ? ServiceArea->Map() : nullptr;
}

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

const std::shared_ptr<HaulvaneUseCases>& HaulvaneHostedModule::EmptyUseCases() {
  static const auto empty = std::make_shared<HaulvaneUseCases>();
  return empty;
}

bool HaulvaneHostedModule::ReloadsWhenShown(const std::string& label) const {
  // Whether a row reloads is said where its page is registered.
  const markup::PageTable::Route* route = registry_->Table().Find(label);
  return route && route->Reload;
}

HaulvaneHostedModule::HaulvaneHostedModule()
    : HaulvaneHostedModule(DescribedShell(), nullptr, nullptr, nullptr, nullptr) {}

HaulvaneHostedModule::HaulvaneHostedModule(std::shared_ptr<HaulvaneUseCases> useCases,
                                           std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                                           std::shared_ptr<IPartyEditors> parties,
                                           std::shared_ptr<const HaulvaneMapTiles> mapTiles)
    : HaulvaneHostedModule(DescribedShell(), std::move(useCases), std::move(dispatcher), std::move(parties),
                           std::move(mapTiles)) {}

HaulvaneHostedModule::HaulvaneHostedModule(std::shared_ptr<const tirsane::ShellDescription> description)
    : HaulvaneHostedModule(std::move(description), nullptr, nullptr, nullptr, nullptr) {}

HaulvaneHostedModule::HaulvaneHostedModule(std::shared_ptr<const tirsane::ShellDescription> description,
                                           std::shared_ptr<HaulvaneUseCases> useCases,
                                           std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                                           std::shared_ptr<IPartyEditors> parties,
                                           std::shared_ptr<const HaulvaneMapTiles> mapTiles)
    : useCases_(OrEmpty(std::move(useCases))),
      registry_(std::make_unique<HaulvaneRegistry>(app_, useCases_, std::move(dispatcher),
                                                   OrNone(std::move(parties)), std::move(mapTiles))) {
  Compose(std::move(description));
}

HaulvaneHostedModule::~HaulvaneHostedModule() = default;

tirsane::IconGlyph HaulvaneHostedModule::Glyph() const {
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

void HaulvaneHostedModule::Track(base::Task<> task) {
  registry_->Track(std::move(task));
}

void HaulvaneHostedModule::Show(const std::shared_ptr<tirsane::UiElement>& page) {
  registry_->Show(page);
}

void HaulvaneHostedModule::Route(const std::string& label, std::shared_ptr<tirsane::UiElement> page) {
  app_.Pages[label] = std::move(page);
}

void HaulvaneHostedModule::Compose(std::shared_ptr<const tirsane::ShellDescription> description) {
  app_.Shell = std::make_shared<HaulvaneShell>(std::move(description));
  app_.Work = std::make_shared<application::PendingWork>();
  for (const RegisterPages registerPages : Folders) registerPages(*registry_);
  const markup::PageTable& table = registry_->Table();

  // Every destination row must have a page, and so must every row a described rail adds.
  const auto& destinations = HaulvaneShell::Destinations();
  table.RequireRows({destinations.begin(), destinations.end()});
  const auto& shellDescription = app_.Shell->Description();
  const std::size_t firstDestination = shellDescription ? shellDescription->Lead.size() : 1;
  const auto& items = app_.Shell->Nav()->Items();
  std::vector<std::string> described;
  for (std::size_t i = firstDestination; i < items.size(); ++i) described.push_back(items[i]->Text);
  table.RequireRows(described);
  for (const markup::PageTable::Route& route : table.Routes()) Route(route.Row, route.Page);

  Show(app_.Home);
  app_.Shell->SelectDestination("Home");
  app_.Shell->Nav()->SelectionChanged().Subscribe([this](std::int32_t index) { OnRailSelected(index); });
}

void HaulvaneHostedModule::OnRailSelected(int index) {
  const auto& items = app_.Shell->Nav()->Items();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  const std::string label = items[static_cast<std::size_t>(index)]->Text;
  const auto page = app_.Pages.find(label);
  if (page == app_.Pages.end()) return;
  Show(page->second);
  registry_->Table().Reload(label);
}

base::Task<> HaulvaneHostedModule::LoadAsync(base::CancellationToken cancellation) {
  return JoinLoadsAsync(registry_->StartLoads(cancellation));
}

void HaulvaneHostedModule::AfterScreenDrawn() {
  const auto selected = app_.Shell->SelectedDestination();
  if (!selected) return;
  const auto page = app_.Pages.find(*selected);
  if (page != app_.Pages.end()) Show(page->second);
}

bool HaulvaneHostedModule::StillDrawing() const {
  if (app_.Shell->CurrentPage() != app_.ServiceArea) return false;
  const auto map = app_.Map();
  return map && map->Map() && map->Map()->IsLoadingFeatures();
}

template <class Make>
void HaulvaneHostedModule::OpenEditor(Make make, std::shared_ptr<tirsane::UiElement> back,
                                      std::function<base::Task<>()> reload) {
  registry_->OpenEditor(std::move(make), std::move(back), std::move(reload));
}

}  // namespace modules::haulvane
