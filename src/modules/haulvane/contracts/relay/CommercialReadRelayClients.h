#pragma once

#include <exception>
#include <memory>

#include "modules/haulvane/contracts/ports/IBillingQueries.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "modules/haulvane/contracts/ports/ILaneQueries.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/contracts/ports/IPartyViews.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "modules/haulvane/contracts/ports/IRateQueries.h"
#include "modules/haulvane/contracts/ports/IShippingLineQueries.h"
#include "modules/haulvane/contracts/ports/ITariffQueries.h"
#include "modules/haulvane/contracts/relay/HaulvaneRelayClientMacros.h"

namespace modules::haulvane {

// The relay clients of the commercial reads: quotes, bookings, orders, billing, rates, tariffs, shipping
// lines, lanes, parties and charge rating. Each keeps the install's relay client and turns every operation
// into one relay call; a missing relay client throws ArgumentNullException naming "relay".

QX_HAULVANE_RELAY_CLIENT(QuoteQueries);
QX_HAULVANE_RELAY_CLIENT(BookingQueries);
QX_HAULVANE_RELAY_CLIENT(OrderQueries);
QX_HAULVANE_RELAY_CLIENT(BillingQueries);
QX_HAULVANE_RELAY_CLIENT(RateQueries);
QX_HAULVANE_RELAY_CLIENT(TariffQueries);
QX_HAULVANE_RELAY_CLIENT(ShippingLineQueries);
QX_HAULVANE_RELAY_CLIENT(LaneQueries);
QX_HAULVANE_RELAY_CLIENT(PartyViews);
QX_HAULVANE_RELAY_CLIENT(ChargeRating);

}  // namespace modules::haulvane
