#pragma once

#include <memory>

#include "base/ServiceProvider.h"
#include "modules/haulvane/contracts/ports/IAppointmentBoard.h"
#include "modules/haulvane/contracts/ports/IAppointmentCommands.h"
#include "modules/haulvane/contracts/ports/IBillingCommands.h"
#include "modules/haulvane/contracts/ports/IBillingQueries.h"
#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
#include "modules/haulvane/contracts/ports/IBookingTransitions.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "modules/haulvane/contracts/ports/ICityCommands.h"
#include "modules/haulvane/contracts/ports/ICityQueries.h"
#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/contracts/ports/IContainerTransitions.h"
#include "modules/haulvane/contracts/ports/IDispatchBoard.h"
#include "modules/haulvane/contracts/ports/IDispatchCommands.h"
#include "modules/haulvane/contracts/ports/IDriverCommands.h"
#include "modules/haulvane/contracts/ports/IDriverQueries.h"
#include "modules/haulvane/contracts/ports/IEquipmentCommands.h"
#include "modules/haulvane/contracts/ports/IEquipmentQueries.h"
#include "modules/haulvane/contracts/ports/ILaneCommands.h"
#include "modules/haulvane/contracts/ports/ILaneQueries.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/contracts/ports/IOperationsQueries.h"
#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/contracts/ports/IOrderTransitions.h"
#include "modules/haulvane/contracts/ports/IPartyViews.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "modules/haulvane/contracts/ports/IQuoteTransitions.h"
#include "modules/haulvane/contracts/ports/IRateCommands.h"
#include "modules/haulvane/contracts/ports/IRateQueries.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCommands.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"
#include "modules/haulvane/contracts/ports/IShippingLineCommands.h"
#include "modules/haulvane/contracts/ports/IShippingLineQueries.h"
#include "modules/haulvane/contracts/ports/ITariffCommands.h"
#include "modules/haulvane/contracts/ports/ITariffQueries.h"
#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/contracts/ports/ITripQueries.h"
#include "modules/haulvane/contracts/ports/IYardCommands.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"
#include "modules/haulvane/contracts/ports/IZoneCommands.h"
#include "modules/haulvane/contracts/ports/IZoneQueries.h"
#include "modules/haulvane/services/HaulvaneStatusLine.h"

namespace modules::haulvane {

// Every haulage port the screens use, and the status line: the only way the pages reach the install. A
// port the container lacks is a missing member, and the page that needs it says so. The members are the
// container's services, held for the bundle's life; two ports fill two members each (Dispatch and
// DispatchBoard, Appointments and AppointmentBoard). The status line is never missing.
struct HaulvaneUseCases {
  std::shared_ptr<IPlaceQueries> Places;
  std::shared_ptr<ITerminalQueries> Terminals;
  std::shared_ptr<IShippingLineQueries> ShippingLines;
  std::shared_ptr<ILaneQueries> Lanes;
  std::shared_ptr<IQuoteQueries> Quotes;
  std::shared_ptr<IBookingQueries> Bookings;
  std::shared_ptr<IPartyViews> Parties;
  std::shared_ptr<IOperationsQueries> Operations;
  std::shared_ptr<IBillingQueries> Billing;
  std::shared_ptr<IOrderQueries> Orders;
  std::shared_ptr<IContainerQueries> Containers;
  std::shared_ptr<IEquipmentQueries> Equipment;
  std::shared_ptr<IZoneQueries> Zones;
  std::shared_ptr<IDriverQueries> Drivers;
  std::shared_ptr<IDispatchBoard> Dispatch;
  std::shared_ptr<IAppointmentBoard> Appointments;
  std::shared_ptr<IYardQueries> Yard;
  std::shared_ptr<HaulvaneStatusLine> StatusLine;
  std::shared_ptr<IRateQueries> Rates;
  std::shared_ptr<ITripQueries> Trips;
  std::shared_ptr<ITariffQueries> Tariffs;
  std::shared_ptr<ICityQueries> Cities;
  std::shared_ptr<IMapQueries> Map;
  std::shared_ptr<IServiceAreaQueries> ServiceArea;
  std::shared_ptr<IBillingCommands> BillingCommands;
  std::shared_ptr<IQuoteConversion> QuoteConversion;
  std::shared_ptr<IOrderCommands> OrderCommands;
  std::shared_ptr<IDispatchCommands> DispatchCommands;
  std::shared_ptr<IDispatchBoard> DispatchBoard;
  std::shared_ptr<IAppointmentCommands> AppointmentCommands;
  std::shared_ptr<IContainerTransitions> ContainerTransitions;
  std::shared_ptr<IOrderTransitions> OrderTransitions;
  std::shared_ptr<IBookingTransitions> BookingTransitions;
  std::shared_ptr<IQuoteTransitions> QuoteTransitions;
  std::shared_ptr<IQuoteCommands> QuoteCommands;
  std::shared_ptr<IBookingCommands> BookingCommands;
  std::shared_ptr<IShippingLineCommands> ShippingLineCommands;
  std::shared_ptr<IRateCommands> RateCommands;
  std::shared_ptr<IChargeRating> RatingQuery;
  std::shared_ptr<IAppointmentBoard> AppointmentBoard;
  std::shared_ptr<ITerminalCommands> TerminalCommands;
  std::shared_ptr<ILaneCommands> LaneCommands;
  std::shared_ptr<IContainerCommands> ContainerCommands;
  std::shared_ptr<IDriverCommands> DriverCommands;
  std::shared_ptr<IEquipmentCommands> EquipmentCommands;
  std::shared_ptr<ITariffCommands> TariffCommands;
  std::shared_ptr<IYardCommands> YardCommands;
  std::shared_ptr<IZoneCommands> ZoneCommands;
  std::shared_ptr<IPlaceCommands> PlaceCommands;
  std::shared_ptr<ICityCommands> CityCommands;
  std::shared_ptr<IServiceAreaCommands> ServiceAreaCommands;
  std::shared_ptr<IServiceAreaCities> AreaCities;

  bool operator==(const HaulvaneUseCases&) const = default;

  // The bundle from the container, each port asked for with the request that answers none when it is
  // not registered; the status line from IOperationsStatus, YardSelection and IPostingLedger, in that
  // order. A missing `services` throws ArgumentNullException naming it. The module registers this as
  // the bundle's singleton factory, so it runs once, on the first request.
  static std::shared_ptr<HaulvaneUseCases> FromServices(base::ServiceProvider* services);
};

}  // namespace modules::haulvane
