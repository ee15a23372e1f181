/*
 * Builds one bundle of shared service pointers out of the container, so that callers hold a single
 * object instead of asking for ports one by one. Control runs straight down: the container pointer
 * is checked, an empty bundle is made, and each answer goes into its member as it arrives. The
 * status line is the exception, because it is constructed here from three other services. Nothing
 * is checked after a lookup, so a port that is not registered leaves its member null and the
 * remaining lookups still run.
 */
#include "modules/haulvane/services/HaulvaneUseCases.h"

#include "base/Exceptions.h"

namespace modules::haulvane {

std::shared_ptr<HaulvaneUseCases> HaulvaneUseCases::FromServices(base::ServiceProvider* services) {
  // Checked before the bundle is made, because the lookups below dereference the pointer.
  if (!services) throw base::ArgumentNullException("services");
  // Every member starts as a null pointer. If a lookup throws, this local is the bundle's only
  // owner, so the half-filled bundle is released and no caller sees it.
  auto bundle = std::make_shared<HaulvaneUseCases>();
  // In member order.
  bundle->Places = services->GetService<IPlaceQueries>();
  bundle->Terminals = services->GetService<ITerminalQueries>();
  bundle->ShippingLines = services->GetService<IShippingLineQueries>();
  bundle->Lanes = services->GetService<ILaneQueries>();
  bundle->Quotes = services->GetService<IQuoteQueries>();
  bundle->Bookings = services->GetService<IBookingQueries>();
  bundle->Parties = services->GetService<IPartyViews>();
  bundle->Operations = services->GetService<IOperationsQueries>();
  bundle->Billing = services->GetService<IBillingQueries>();
  bundle->Orders = services->GetService<IOrderQueries>();
  bundle->Containers = services->GetService<IContainerQueries>();
  bundle->Equipment = services->GetService<IEquipmentQueries>();
  bundle->Zones = services->GetService<IZoneQueries>();
  bundle->Drivers = services->GetService<IDriverQueries>();
  // The same port is requested again for DispatchBoard further down. Whether both members then
  // point at one object depends on how the port is registered.
  bundle->Dispatch = services->GetService<IDispatchBoard>();
  bundle->Appointments = services->GetService<IAppointmentBoard>();
  bundle->Yard = services->GetService<IYardQueries>();
  // In place of the status line, its three inputs, in this order.
  auto status = services->GetService<IOperationsStatus>();
  // Taken from the container rather than created here: the status line has to read the instance
  // that others write the last opened yard to, and a fresh one would stay empty.
  auto yardSelection = services->GetService<YardSelection>();
  auto postingLedger = services->GetService<IPostingLedger>();
  // The three lookups are separate statements because C++ does not fix the order in which function
  // arguments are evaluated. The locals are not used again, so their ownership moves on.
  bundle->StatusLine = std::make_shared<HaulvaneStatusLine>(std::move(status), std::move(yardSelection),
                                                            std::move(postingLedger));
  bundle->Rates = services->GetService<IRateQueries>();
  bundle->Trips = services->GetService<ITripQueries>();
  bundle->Tariffs = services->GetService<ITariffQueries>();
  bundle->Cities = services->GetService<ICityQueries>();
  bundle->Map = services->GetService<IMapQueries>();
  bundle->ServiceArea = services->GetService<IServiceAreaQueries>();
  bundle->BillingCommands = services->GetService<IBillingCommands>();
  bundle->QuoteConversion = services->GetService<IQuoteConversion>();
  bundle->OrderCommands = services->GetService<IOrderCommands>();
  bundle->DispatchCommands = services->GetService<IDispatchCommands>();
  bundle->DispatchBoard = services->GetService<IDispatchBoard>();
  bundle->AppointmentCommands = services->GetService<IAppointmentCommands>();
  bundle->ContainerTransitions = services->GetService<IContainerTransitions>();
  bundle->OrderTransitions = services->GetService<IOrderTransitions>();
  bundle->BookingTransitions = services->GetService<IBookingTransitions>();
  bundle->QuoteTransitions = services->GetService<IQuoteTransitions>();
  bundle->QuoteCommands = services->GetService<IQuoteCommands>();
  bundle->BookingCommands = services->GetService<IBookingCommands>();
  bundle->ShippingLineCommands = services->GetService<IShippingLineCommands>();
  bundle->RateCommands = services->GetService<IRateCommands>();
  bundle->RatingQuery = services->GetService<IChargeRating>();
  // Second request for this port, which also fills Appointments above.
  bundle->AppointmentBoard = services->GetService<IAppointmentBoard>();
  bundle->TerminalCommands = services->GetService<ITerminalCommands>();
  bundle->LaneCommands = services->GetService<ILaneCommands>();
  bundle->ContainerCommands = services->GetService<IContainerCommands>();
  bundle->DriverCommands = services->GetService<IDriverCommands>();
  bundle->EquipmentCommands = services->GetService<IEquipmentCommands>();
  bundle->TariffCommands = services->GetService<ITariffCommands>();
  bundle->YardCommands = services->GetService<IYardCommands>();
  bundle->ZoneCommands = services->GetService<IZoneCommands>();
  bundle->PlaceCommands = services->GetService<IPlaceCommands>();
  bundle->CityCommands = services->GetService<ICityCommands>();
  bundle->ServiceAreaCommands = services->GetService<IServiceAreaCommands>();
  bundle->AreaCities = services->GetService<IServiceAreaCities>();
  return bundle;
}

}  // namespace modules::haulvane
