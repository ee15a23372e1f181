/*
 * Declares relay client types for ports that have no caller, each named after its port without the
 * leading I, so AppointmentReads goes with IAppointmentReads.h. The macro takes that name alone:
 * there is no list of refused faults, unlike the sibling clients, whose sources list theirs in
 * QX_HAULVANE_RELAY_CLIENT_BODIES. A port that gains a caller has to move to the pair the siblings
 * use, QX_HAULVANE_RELAY_CLIENT in a header and the bodies macro in a source, because a client
 * declared here has no operation to relay.
 */
#pragma once

#include "modules/haulvane/contracts/ports/IAppointmentReads.h"
#include "modules/haulvane/contracts/ports/IBookingContainerReads.h"
#include "modules/haulvane/contracts/ports/IBookingReads.h"
#include "modules/haulvane/contracts/ports/IChargeReads.h"
#include "modules/haulvane/contracts/ports/ICityLocations.h"
#include "modules/haulvane/contracts/ports/IContainerReads.h"
#include "modules/haulvane/contracts/ports/ICountryDirectory.h"
#include "modules/haulvane/contracts/ports/IDriverReads.h"
#include "modules/haulvane/contracts/ports/IEquipmentReads.h"
#include "modules/haulvane/contracts/ports/IHazmatRouteLayer.h"
#include "modules/haulvane/contracts/ports/ILaneReads.h"
#include "modules/haulvane/contracts/ports/ILineTerminalReads.h"
#include "modules/haulvane/contracts/ports/ILocodeDirectory.h"
#include "modules/haulvane/contracts/ports/ILowBridgeLayer.h"
#include "modules/haulvane/contracts/ports/IOrderReads.h"
#include "modules/haulvane/contracts/ports/IPlaceReads.h"
#include "modules/haulvane/contracts/ports/IPostalCodeDirectory.h"
#include "modules/haulvane/contracts/ports/IQuoteContainerReads.h"
#include "modules/haulvane/contracts/ports/IQuoteReads.h"
#include "modules/haulvane/contracts/ports/IRailCrossingLayer.h"
#include "modules/haulvane/contracts/ports/IRateReads.h"
#include "modules/haulvane/contracts/ports/IServiceAreaRuleReads.h"
#include "modules/haulvane/contracts/ports/IShippingLineReads.h"
#include "modules/haulvane/contracts/ports/ITariffReads.h"
#include "modules/haulvane/contracts/ports/ITerminalCatalogue.h"
#include "modules/haulvane/contracts/ports/ITerminalReads.h"
#include "modules/haulvane/contracts/ports/ITripReads.h"
#include "modules/haulvane/contracts/ports/ITruckNetworkLayer.h"
#include "modules/haulvane/contracts/ports/ITruckParkingLayer.h"
#include "modules/haulvane/contracts/ports/IWeighStationLayer.h"
#include "modules/haulvane/contracts/ports/IYardPositionReads.h"
#include "modules/haulvane/contracts/ports/IYardReads.h"
#include "modules/haulvane/contracts/ports/IZoneReads.h"
#include "modules/haulvane/contracts/relay/HaulvaneRelayClientMacros.h"

namespace modules::haulvane {

// The relay clients of the ports nothing in this program calls yet: each holds the install's relay client
// (a missing one throws ArgumentNullException naming "relay") and declares no operations.
QX_HAULVANE_UNCALLED_RELAY_CLIENT(AppointmentReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(BookingContainerReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(BookingReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(ChargeReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(CityLocations);
// A different port from ContainerQueries, which is called and has its client among the operations
// reads; DriverReads, EquipmentReads, TripReads and YardReads stand beside their Queries ports in
// the same way.
QX_HAULVANE_UNCALLED_RELAY_CLIENT(ContainerReads);
// The fault CountryDirectoryUnavailable is declared on the PlaceQueries client, not here: callers
// reach the places port and meet the directory's failure there. LocodeDirectory and
// PostalCodeDirectory follow the same pattern, their faults being listed on the place, city and
// service area clients.
QX_HAULVANE_UNCALLED_RELAY_CLIENT(CountryDirectory);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(DriverReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(EquipmentReads);
// One of six Layer ports, one for each road layer whose record derives a RoadFeature; the cards
// are built by the records themselves, so they need no operation on these clients.
QX_HAULVANE_UNCALLED_RELAY_CLIENT(HazmatRouteLayer);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(LaneReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(LineTerminalReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(LocodeDirectory);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(LowBridgeLayer);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(OrderReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(PlaceReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(PostalCodeDirectory);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(QuoteContainerReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(QuoteReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(RailCrossingLayer);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(RateReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(ServiceAreaRuleReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(ShippingLineReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(TariffReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(TerminalCatalogue);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(TerminalReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(TripReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(TruckNetworkLayer);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(TruckParkingLayer);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(WeighStationLayer);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(YardPositionReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(YardReads);
QX_HAULVANE_UNCALLED_RELAY_CLIENT(ZoneReads);

}  // namespace modules::haulvane
