/*
 * Tests how the module's ports get into a service collection and from there into the bundle that
 * the screens use. AddHaulvaneClient registers relay clients as ready singletons, and FromServices
 * then looks up the ports and builds the status line from whatever is present. An empty container
 * is allowed and gives null ports, whereas a null container, collection or relay is an error.
 * Order matters in the registration: of two entries for one port, the later one is resolved.
 */
#include "modules/haulvane/services/HaulvaneUseCases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "application/relay/MapPorts.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "modules/haulvane/contracts/relay/OperationsReadRelayClients.h"
#include "modules/haulvane/contracts/relay/UncalledRelayClients.h"
#include "modules/haulvane/services/HaulvaneClientRegistration.h"
#include "modules/haulvane/services/HaulvaneRelayRegistration.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::haulvane {

// Reaches the status line's three inputs.
class HaulvaneStatusLineTestApi {
 public:
  static int Present(const HaulvaneStatusLine& line) {
    // Each comparison counts as 0 or 1, so the sum runs from 0 for no input to 3 for all of them.
    return (line.status_ != nullptr) + (line.yardSelection_ != nullptr) + (line.postingLedger_ != nullptr);
  }
};

namespace {

class HaulageLedger final : public IPostingLedger {
 public:
  base::wire::NullableText Name() const override { return "Haulage"; }
};

// The 51 port members, in member order.
std::vector<const void*> PortMembers(const HaulvaneUseCases& u) {
  // The list is kept by hand, so a new port member has to be added here before the null checks
  // below cover it. The pointers are borrowed from the bundle and own nothing.
  return {u.Places.get(),
          u.Terminals.get(),
          u.ShippingLines.get(),
          u.Lanes.get(),
          u.Quotes.get(),
          u.Bookings.get(),
          u.Parties.get(),
          u.Operations.get(),
          u.Billing.get(),
          u.Orders.get(),
          u.Containers.get(),
          u.Equipment.get(),
          u.Zones.get(),
          u.Drivers.get(),
          u.Dispatch.get(),
          u.Appointments.get(),
          u.Yard.get(),
          u.Rates.get(),
          u.Trips.get(),
          u.Tariffs.get(),
          u.Cities.get(),
          u.Map.get(),
          u.ServiceArea.get(),
          u.BillingCommands.get(),
          u.QuoteConversion.get(),
          u.OrderCommands.get(),
          u.DispatchCommands.get(),
          u.DispatchBoard.get(),
          u.AppointmentCommands.get(),
          u.ContainerTransitions.get(),
          u.OrderTransitions.get(),
          u.BookingTransitions.get(),
          u.QuoteTransitions.get(),
          u.QuoteCommands.get(),
          u.BookingCommands.get(),
          u.ShippingLineCommands.get(),
          u.RateCommands.get(),
          u.RatingQuery.get(),
          u.AppointmentBoard.get(),
          u.TerminalCommands.get(),
          u.LaneCommands.get(),
          u.ContainerCommands.get(),
          u.DriverCommands.get(),
          u.EquipmentCommands.get(),
          u.TariffCommands.get(),
          u.YardCommands.get(),
          u.ZoneCommands.get(),
          u.PlaceCommands.get(),
          u.CityCommands.get(),
          u.ServiceAreaCommands.get(),
          u.AreaCities.get()};
}

TEST(HaulvaneUseCases, AnEmptyContainerGivesAbsentPortsAndAStatusLine) {
  base::ServiceCollection services;
  // The provider is a temporary that is gone after this statement, so the bundle must be usable
  // without it.
  const auto bundle = HaulvaneUseCases::FromServices(services.BuildServiceProvider().get());
  for (const void* member : PortMembers(*bundle)) EXPECT_EQ(member, nullptr);
  EXPECT_EQ(PortMembers(*bundle).size(), 51u);
  // Unlike the ports, the status line is present even when none of its inputs is.
  ASSERT_NE(bundle->StatusLine, nullptr);
  EXPECT_EQ(HaulvaneStatusLineTestApi::Present(*bundle->StatusLine), 0);
  EXPECT_EQ(bundle->StatusLine->ReadAsync(std::nullopt).Result(), "");
}

TEST(HaulvaneUseCases, AfterTheClientsEveryPortIsPresent) {
  test_support::RelayOverFakeInstall at;
  base::ServiceCollection services;
  HaulvaneClientRegistration::AddHaulvaneClient(&services, at.relay);
  // The yard selection and the ledger are registered separately from the client. With them the
  // status line has its three inputs.
  services.AddSingleton<YardSelection>(std::make_shared<YardSelection>());
  services.AddSingleton<IPostingLedger>(std::make_shared<HaulageLedger>());
  const auto provider = services.BuildServiceProvider();
  const auto bundle = HaulvaneUseCases::FromServices(provider.get());
  for (const void* member : PortMembers(*bundle)) EXPECT_NE(member, nullptr);
  // One object serves both members, the plain reads and the board, and it is the same singleton
  // the provider hands out.
  EXPECT_EQ(bundle->Dispatch, bundle->DispatchBoard);
  EXPECT_EQ(bundle->Appointments, bundle->AppointmentBoard);
  EXPECT_EQ(bundle->Dispatch, provider->GetService<IDispatchBoard>());
  EXPECT_EQ(HaulvaneStatusLineTestApi::Present(*bundle->StatusLine), 3);
  try {
    HaulvaneUseCases::FromServices(nullptr);
    ADD_FAILURE() << "no failure";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "services");
  }
}

TEST(HaulvaneClientRegistration, AddsEightyFiveSingletonInstancesInOrder) {
  test_support::RelayOverFakeInstall at;
  base::ServiceCollection services;
  // An entry made beforehand shows that the registration appends: it keeps index 0, and 1 + 85
  // gives the 86 expected below.
  services.AddSingleton<std::string>(std::make_shared<std::string>("earlier"));
  // The same collection is returned, so calls can be chained.
  EXPECT_EQ(&HaulvaneClientRegistration::AddHaulvaneClient(&services, at.relay), &services);
  const std::vector<base::ServiceDescriptor>& added = services.Descriptors();
  ASSERT_EQ(added.size(), 86u);
  const std::vector<std::type_index> first{typeid(application::IGeometryTiles),
                                           typeid(application::IMapTiles), typeid(IAppointmentBoard),
                                           typeid(IAppointmentCommands), typeid(IAppointmentReads)};
  // The offset of 1 skips the earlier string, so first[0] is compared with added[1].
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(added[i + 1].ServiceType, first[i]) << i;
  EXPECT_EQ(added.back().ServiceType, std::type_index(typeid(IZoneReads)));
  // The ports in ordinal order of their names.
  for (std::size_t i = 4; i + 1 < added.size(); ++i) {
    // Cuts the namespace off: "modules::haulvane::IZoneReads" gives "IZoneReads". Without a colon,
    // npos + 1 wraps to 0 and the whole name is kept.
    auto simple = [](const std::string& name) { return name.substr(name.rfind(':') + 1); };
    EXPECT_LT(simple(added[i].ServiceTypeName), simple(added[i + 1].ServiceTypeName)) << i;
  }
  // Starts at 1, because the string at index 0 was not added by the registration.
  for (std::size_t i = 1; i < added.size(); ++i) {
    EXPECT_EQ(added[i].Lifetime, base::ServiceLifetime::Singleton);
    EXPECT_TRUE(added[i].IsReadyInstance());
    EXPECT_FALSE(added[i].Key.has_value());
  }
}

TEST(HaulvaneClientRegistration, AnEarlierPortStaysAndTheClientResolves) {
  test_support::RelayOverFakeInstall at;
  base::ServiceCollection services;
  auto earlier = std::make_shared<YardQueriesRelayClient>(at.relay);
  services.AddSingleton<IYardQueries>(earlier);
  HaulvaneClientRegistration::AddHaulvaneClient(&services, at.relay);
  int yardQueries = 0;
  for (const base::ServiceDescriptor& descriptor : services.Descriptors())
    yardQueries += descriptor.ServiceType == std::type_index(typeid(IYardQueries));
  // Both entries remain in the collection. The registration neither replaces the earlier one nor
  // skips its own.
  EXPECT_EQ(yardQueries, 2);
  const auto resolved = services.BuildServiceProvider()->GetService<IYardQueries>();
  // Both instances have the same class, so only comparing the pointers shows that the later one
  // was resolved.
  EXPECT_NE(resolved, earlier);
  EXPECT_NE(std::dynamic_pointer_cast<YardQueriesRelayClient>(resolved), nullptr);
}

TEST(HaulvaneClientRegistration, MissingArgumentsAddNothing) {
  test_support::RelayOverFakeInstall at;
  base::ServiceCollection services;
  struct Case {
    base::ServiceCollection* services;
    std::shared_ptr<application::RelayClient> relay;
    std::string name;
  };
  // With both arguments null the error names services, so the collection is checked before the
  // relay.
  for (const Case& c : {Case{&services, nullptr, "relay"}, Case{nullptr, at.relay, "services"},
                        Case{nullptr, nullptr, "services"}}) {
    // Both functions share one signature, which lets them stand in one list and be held to the
    // same rules.
    for (auto* add : {&HaulvaneClientRegistration::AddHaulvaneClient,
                      &HaulvaneRelayRegistration::AddRelayedHaulvanePorts}) {
      try {
        add(c.services, c.relay);
        ADD_FAILURE() << "no failure for " << c.name;
      } catch (const base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), c.name);
      }
    }
  }
  // The collection was passed with a null relay to both functions and is still empty, so the check
  // comes before the first registration.
  EXPECT_TRUE(services.Descriptors().empty());
  // The clients refuse a null relay when they are constructed, not at their first call.
  EXPECT_THROW(YardQueriesRelayClient(nullptr), base::ArgumentNullException);
  EXPECT_THROW(ZoneReadsRelayClient(nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace modules::haulvane
