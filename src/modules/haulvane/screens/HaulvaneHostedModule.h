#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class FrameDispatcher;
struct ShellDescription;
class UiElement;
}  // namespace tirsane

namespace modules::haulvane {

class AppointmentsPage;
class BillingPage;
class BladeMiniMaps;
class BookingEditorPage;
class BookingsPage;
class CitiesPage;
class ContactsPage;
class ContainersPage;
class DispatchPage;
class DriversPage;
class EquipmentPage;
class HaulvaneHomePage;
class HaulvaneRegistry;
class HaulvaneShell;
class IPartyEditors;
class LanesPage;
class MapPage;
class OrdersPage;
class OrganizationsPage;
class PlacesPage;
class QuotesPage;
class RatesPage;
class ServiceAreaPage;
class ShippingLinesPage;
class TariffsPage;
class TerminalsPage;
class YardPage;
class YardsPage;
class ZonesPage;
struct HaulvaneMapTiles;
struct HaulvaneUseCases;

// The composed module: the shell, every page, the page each rail label shows and the one tracker of
// the work they start.
struct HaulvaneApp {
  std::shared_ptr<HaulvaneShell> Shell;
  std::shared_ptr<HaulvaneHomePage> Home;
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> Pages;
  std::shared_ptr<PlacesPage> Places;
  std::shared_ptr<TerminalsPage> Terminals;
  std::shared_ptr<ShippingLinesPage> ShippingLines;
  std::shared_ptr<LanesPage> Lanes;
  std::shared_ptr<QuotesPage> Quotes;
  std::shared_ptr<BookingsPage> Bookings;
  std::shared_ptr<OrdersPage> Orders;
  std::shared_ptr<ContainersPage> Containers;
  std::shared_ptr<EquipmentPage> Equipment;
  std::shared_ptr<CitiesPage> Cities;
  std::shared_ptr<BladeMiniMaps> MiniMaps;
  std::shared_ptr<RatesPage> Rates;
  std::shared_ptr<TariffsPage> Tariffs;
  std::shared_ptr<ZonesPage> Zones;
  std::shared_ptr<ServiceAreaPage> ServiceArea;
  std::shared_ptr<DriversPage> Drivers;
  std::shared_ptr<YardsPage> Yards;
  std::shared_ptr<YardPage> Yard;
  std::shared_ptr<AppointmentsPage> Appointments;
  std::shared_ptr<DispatchPage> Dispatch;
  std::shared_ptr<OrganizationsPage> Organizations;
  std::shared_ptr<ContactsPage> Contacts;
  std::shared_ptr<BillingPage> Billing;
  std::shared_ptr<application::PendingWork> Work;

  // The service area page's map, which has no rail row of its own.
  std::shared_ptr<MapPage> Map() const;

  bool operator==(const HaulvaneApp&) const = default;
  // "HaulvaneApp { Shell = ..., ..., Work = ... }" with each member's type, in declaration order.
  std::string ToString() const;
};

// The haulage module as the host sees it. Its constructor composes everything once, on the frame
// thread: the shell, the tracker, and the pages each folder registers with the hand-offs between them,
// routed under the rail's labels. Editors are built on request, shown in place of the
// list they came from and dropped when they close; nothing loads until the host calls LoadAsync.
class HaulvaneHostedModule : public host::IHostedModule, public host::IPendingWorkSource {
 public:
  // The rail of the module's shell document beside the executable, no ports.
  HaulvaneHostedModule();
  // The rail of the shell document; null use cases are the empty bundle, null party editors the
  // stand-in that has none.
  HaulvaneHostedModule(std::shared_ptr<HaulvaneUseCases> useCases,
                       std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                       std::shared_ptr<IPartyEditors> parties,
                       std::shared_ptr<const HaulvaneMapTiles> mapTiles);
  // A null description keeps the shell's own rail.
  explicit HaulvaneHostedModule(std::shared_ptr<const tirsane::ShellDescription> description);
  HaulvaneHostedModule(std::shared_ptr<const tirsane::ShellDescription> description,
                       std::shared_ptr<HaulvaneUseCases> useCases,
                       std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                       std::shared_ptr<IPartyEditors> parties,
                       std::shared_ptr<const HaulvaneMapTiles> mapTiles);
  ~HaulvaneHostedModule() override;

  std::string Key() const override { return "haulvane"; }
  std::string Label() const override { return "Haulvane"; }
  tirsane::IconGlyph Glyph() const override;
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  // Reloads the nineteen pages of the module load at once; fails, with every fault, when any fails.
  base::Task<> LoadAsync(base::CancellationToken cancellation) override;

  std::shared_ptr<application::PendingWork> Pending() const override;
  // Shows the page of the selected rail row again: an action row may have opened an editor.
  void AfterScreenDrawn() override;
  // While the service area's map still fetches its features.
  bool StillDrawing() const override;

  const HaulvaneApp& App() const { return app_; }
  const std::shared_ptr<HaulvaneUseCases>& UseCases() const { return useCases_; }

  // The bundle whose every port is missing, shared by every module built without one.
  static const std::shared_ptr<HaulvaneUseCases>& EmptyUseCases();
  // Whether the rail reloads the row's page each time it is shown.
  bool ReloadsWhenShown(const std::string& label) const;

 private:
  void Compose(std::shared_ptr<const tirsane::ShellDescription> description);
  void Track(base::Task<> task);
  void Show(const std::shared_ptr<tirsane::UiElement>& page);
  void OnRailSelected(int index);
  void Route(const std::string& label, std::shared_ptr<tirsane::UiElement> page);

  // Builds the editor with `make` (whose failure goes to the tracker and opens nothing), shows it in
  // place of `back`, tracks its load; its Closed shows `back` again and, when it changed something,
  // tracks `reload`.
  template <class Make>
  void OpenEditor(Make make, std::shared_ptr<tirsane::UiElement> back, std::function<base::Task<>()> reload);

  std::shared_ptr<HaulvaneUseCases> useCases_;
  // Declared before the app: the pages' events reach the registry until the pages are gone.
  std::unique_ptr<HaulvaneRegistry> registry_;
  HaulvaneApp app_;
};

}  // namespace modules::haulvane
