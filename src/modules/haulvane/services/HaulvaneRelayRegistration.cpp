/*
 * Fills a service collection with the relay clients behind the haulage ports. After two null
 * checks it runs straight down one list: each line builds a client on the shared relay and adds it
 * under its port interface, so code that asks for the interface gets the client. The clients are
 * built right here, not on first use. No line uses another's result; the order follows the names
 * alone. The collection itself is handed back, which lets HaulvaneClientRegistration return it as
 * its own result.
 */
#include "modules/haulvane/services/HaulvaneRelayRegistration.h"

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/relay/CommercialReadRelayClients.h"
#include "modules/haulvane/contracts/relay/CommercialWriteRelayClients.h"
#include "modules/haulvane/contracts/relay/MapRelayClients.h"
#include "modules/haulvane/contracts/relay/OperationsReadRelayClients.h"
#include "modules/haulvane/contracts/relay/OperationsWriteRelayClients.h"
#include "modules/haulvane/contracts/relay/PlaceRelayClients.h"
#include "modules/haulvane/contracts/relay/UncalledRelayClients.h"

namespace modules::haulvane {

base::ServiceCollection& HaulvaneRelayRegistration::AddRelayedHaulvanePorts(
    base::ServiceCollection* services, std::shared_ptr<application::RelayClient> relay) {
  if (!services) throw base::ArgumentNullException("services");
  if (!relay) throw base::ArgumentNullException("relay");
  // In the ordinal order of the ports' names.
  services->AddSingleton<IAppointmentBoard>(std::make_shared<AppointmentBoardRelayClient>(relay));
  // The template argument names the port to register under. It is spelled out because make_shared
  // yields a pointer to the client type, not to the interface that callers ask for.
  services->AddSingleton<IAppointmentCommands>(std::make_shared<AppointmentCommandsRelayClient>(relay));
  services->AddSingleton<IAppointmentReads>(std::make_shared<AppointmentReadsRelayClient>(relay));
  // `relay` is passed without std::move on each line. Moving it before the end of the list would
  // leave it null, and the clients after that point would be built on nothing.
  services->AddSingleton<IBillingCommands>(std::make_shared<BillingCommandsRelayClient>(relay));
  services->AddSingleton<IBillingQueries>(std::make_shared<BillingQueriesRelayClient>(relay));
  services->AddSingleton<IBookingCommands>(std::make_shared<BookingCommandsRelayClient>(relay));
  // Ordinal order compares character by character: IBookingContainerReads follows IBookingCommands
  // because the names first differ at "n" and "m".
  services->AddSingleton<IBookingContainerReads>(std::make_shared<BookingContainerReadsRelayClient>(relay));
  services->AddSingleton<IBookingQueries>(std::make_shared<BookingQueriesRelayClient>(relay));
  services->AddSingleton<IBookingReads>(std::make_shared<BookingReadsRelayClient>(relay));
  services->AddSingleton<IBookingTransitions>(std::make_shared<BookingTransitionsRelayClient>(relay));
  services->AddSingleton<IChargeRating>(std::make_shared<ChargeRatingRelayClient>(relay));
  services->AddSingleton<IChargeReads>(std::make_shared<ChargeReadsRelayClient>(relay));
  // The city ports follow the charge ports since "h" sorts before "i"; a group's place depends on
  // its spelling alone.
  services->AddSingleton<ICityCommands>(std::make_shared<CityCommandsRelayClient>(relay));
  services->AddSingleton<ICityLocations>(std::make_shared<CityLocationsRelayClient>(relay));
  services->AddSingleton<ICityQueries>(std::make_shared<CityQueriesRelayClient>(relay));
  // Containers split into four ports: commands, queries, reads and transitions. Bookings, orders
  // and quotes have the same four; bookings and quotes add a ContainerReads port, and quotes a
  // Conversion port as well.
  services->AddSingleton<IContainerCommands>(std::make_shared<ContainerCommandsRelayClient>(relay));
  services->AddSingleton<IContainerQueries>(std::make_shared<ContainerQueriesRelayClient>(relay));
  services->AddSingleton<IContainerReads>(std::make_shared<ContainerReadsRelayClient>(relay));
  services->AddSingleton<IContainerTransitions>(std::make_shared<ContainerTransitionsRelayClient>(relay));
  services->AddSingleton<ICountryDirectory>(std::make_shared<CountryDirectoryRelayClient>(relay));
  services->AddSingleton<IDispatchBoard>(std::make_shared<DispatchBoardRelayClient>(relay));
  services->AddSingleton<IDispatchCommands>(std::make_shared<DispatchCommandsRelayClient>(relay));
  services->AddSingleton<IDriverCommands>(std::make_shared<DriverCommandsRelayClient>(relay));
  services->AddSingleton<IDriverQueries>(std::make_shared<DriverQueriesRelayClient>(relay));
  services->AddSingleton<IDriverReads>(std::make_shared<DriverReadsRelayClient>(relay));
  services->AddSingleton<IEquipmentCommands>(std::make_shared<EquipmentCommandsRelayClient>(relay));
  services->AddSingleton<IEquipmentQueries>(std::make_shared<EquipmentQueriesRelayClient>(relay));
  services->AddSingleton<IEquipmentReads>(std::make_shared<EquipmentReadsRelayClient>(relay));
  // The six map layers, this one and those for low bridges, rail crossings, the truck network,
  // truck parking and weigh stations, lie apart in the list because it goes by name and not by
  // subject.
  services->AddSingleton<IHazmatRouteLayer>(std::make_shared<HazmatRouteLayerRelayClient>(relay));
  services->AddSingleton<ILaneCommands>(std::make_shared<LaneCommandsRelayClient>(relay));
  services->AddSingleton<ILaneQueries>(std::make_shared<LaneQueriesRelayClient>(relay));
  services->AddSingleton<ILaneReads>(std::make_shared<LaneReadsRelayClient>(relay));
  services->AddSingleton<ILineTerminalReads>(std::make_shared<LineTerminalReadsRelayClient>(relay));
  services->AddSingleton<ILocodeDirectory>(std::make_shared<LocodeDirectoryRelayClient>(relay));
  services->AddSingleton<ILowBridgeLayer>(std::make_shared<LowBridgeLayerRelayClient>(relay));
  services->AddSingleton<IMapQueries>(std::make_shared<MapQueriesRelayClient>(relay));
  services->AddSingleton<IOperationsQueries>(std::make_shared<OperationsQueriesRelayClient>(relay));
  // HaulvaneStatusLine takes this port for the yard, driver and trip figures. The IPostingLedger
  // it also takes is not in this list.
  services->AddSingleton<IOperationsStatus>(std::make_shared<OperationsStatusRelayClient>(relay));
  services->AddSingleton<IOrderCommands>(std::make_shared<OrderCommandsRelayClient>(relay));
  services->AddSingleton<IOrderQueries>(std::make_shared<OrderQueriesRelayClient>(relay));
  services->AddSingleton<IOrderReads>(std::make_shared<OrderReadsRelayClient>(relay));
  services->AddSingleton<IOrderTransitions>(std::make_shared<OrderTransitionsRelayClient>(relay));
  services->AddSingleton<IPartyViews>(std::make_shared<PartyViewsRelayClient>(relay));
  // CataloguePicksCommit sends its entries through this interface.
  services->AddSingleton<IPlaceCommands>(std::make_shared<PlaceCommandsRelayClient>(relay));
  services->AddSingleton<IPlaceQueries>(std::make_shared<PlaceQueriesRelayClient>(relay));
  services->AddSingleton<IPlaceReads>(std::make_shared<PlaceReadsRelayClient>(relay));
  services->AddSingleton<IPostalCodeDirectory>(std::make_shared<PostalCodeDirectoryRelayClient>(relay));
  services->AddSingleton<IQuoteCommands>(std::make_shared<QuoteCommandsRelayClient>(relay));
  services->AddSingleton<IQuoteContainerReads>(std::make_shared<QuoteContainerReadsRelayClient>(relay));
  // IQuoteContainerReads and IQuoteConversion share the beginning "IQuoteCon", so "t" before "v"
  // settles which comes first.
  services->AddSingleton<IQuoteConversion>(std::make_shared<QuoteConversionRelayClient>(relay));
  services->AddSingleton<IQuoteQueries>(std::make_shared<QuoteQueriesRelayClient>(relay));
  services->AddSingleton<IQuoteReads>(std::make_shared<QuoteReadsRelayClient>(relay));
  services->AddSingleton<IQuoteTransitions>(std::make_shared<QuoteTransitionsRelayClient>(relay));
  services->AddSingleton<IRailCrossingLayer>(std::make_shared<RailCrossingLayerRelayClient>(relay));
  services->AddSingleton<IRateCommands>(std::make_shared<RateCommandsRelayClient>(relay));
  services->AddSingleton<IRateQueries>(std::make_shared<RateQueriesRelayClient>(relay));
  services->AddSingleton<IRateReads>(std::make_shared<RateReadsRelayClient>(relay));
  services->AddSingleton<IServiceAreaCities>(std::make_shared<ServiceAreaCitiesRelayClient>(relay));
  services->AddSingleton<IServiceAreaCommands>(std::make_shared<ServiceAreaCommandsRelayClient>(relay));
  services->AddSingleton<IServiceAreaQueries>(std::make_shared<ServiceAreaQueriesRelayClient>(relay));
  services->AddSingleton<IServiceAreaRuleReads>(std::make_shared<ServiceAreaRuleReadsRelayClient>(relay));
  services->AddSingleton<IShippingLineCommands>(std::make_shared<ShippingLineCommandsRelayClient>(relay));
  services->AddSingleton<IShippingLineQueries>(std::make_shared<ShippingLineQueriesRelayClient>(relay));
  services->AddSingleton<IShippingLineReads>(std::make_shared<ShippingLineReadsRelayClient>(relay));
  services->AddSingleton<ITariffCommands>(std::make_shared<TariffCommandsRelayClient>(relay));
  services->AddSingleton<ITariffQueries>(std::make_shared<TariffQueriesRelayClient>(relay));
  services->AddSingleton<ITariffReads>(std::make_shared<TariffReadsRelayClient>(relay));
  services->AddSingleton<ITerminalCatalogue>(std::make_shared<TerminalCatalogueRelayClient>(relay));
  services->AddSingleton<ITerminalCommands>(std::make_shared<TerminalCommandsRelayClient>(relay));
  services->AddSingleton<ITerminalQueries>(std::make_shared<TerminalQueriesRelayClient>(relay));
  services->AddSingleton<ITerminalReads>(std::make_shared<TerminalReadsRelayClient>(relay));
  // Trips have no commands port in this list. One named ITripCommands would go right here, before
  // ITripQueries, since "C" sorts before "Q".
  services->AddSingleton<ITripQueries>(std::make_shared<TripQueriesRelayClient>(relay));
  services->AddSingleton<ITripReads>(std::make_shared<TripReadsRelayClient>(relay));
  services->AddSingleton<ITruckNetworkLayer>(std::make_shared<TruckNetworkLayerRelayClient>(relay));
  services->AddSingleton<ITruckParkingLayer>(std::make_shared<TruckParkingLayerRelayClient>(relay));
  services->AddSingleton<IWeighStationLayer>(std::make_shared<WeighStationLayerRelayClient>(relay));
  services->AddSingleton<IYardCommands>(std::make_shared<YardCommandsRelayClient>(relay));
  services->AddSingleton<IYardPositionReads>(std::make_shared<YardPositionReadsRelayClient>(relay));
  services->AddSingleton<IYardQueries>(std::make_shared<YardQueriesRelayClient>(relay));
  services->AddSingleton<IYardReads>(std::make_shared<YardReadsRelayClient>(relay));
  // ZonesPage takes this port and the next one, with the queries first in its constructor.
  services->AddSingleton<IZoneCommands>(std::make_shared<ZoneCommandsRelayClient>(relay));
  services->AddSingleton<IZoneQueries>(std::make_shared<ZoneQueriesRelayClient>(relay));
  // A port added to this list changes the 83 stated in the header, and also the 85 in
  // HaulvaneClientRegistration, which is these 83 plus its two tile clients.
  services->AddSingleton<IZoneReads>(std::make_shared<ZoneReadsRelayClient>(relay));
  // Nothing above looks for earlier entries, so a second call on the same collection adds all 83
  // again.
  return *services;
}

}  // namespace modules::haulvane
