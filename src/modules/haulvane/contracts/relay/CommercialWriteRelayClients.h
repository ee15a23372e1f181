#pragma once

#include <exception>
#include <memory>

#include "modules/haulvane/contracts/ports/IBillingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingTransitions.h"
#include "modules/haulvane/contracts/ports/ILaneCommands.h"
#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderTransitions.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteTransitions.h"
#include "modules/haulvane/contracts/ports/IRateCommands.h"
#include "modules/haulvane/contracts/ports/IShippingLineCommands.h"
#include "modules/haulvane/contracts/ports/ITariffCommands.h"
#include "modules/haulvane/contracts/relay/HaulvaneRelayClientMacros.h"

namespace modules::haulvane {

// The relay clients of the commercial writes: commands, transitions and the quote conversion. Each keeps the
// install's relay client and turns every operation into one relay call; a missing relay client throws
// ArgumentNullException naming "relay".

QX_HAULVANE_RELAY_CLIENT(QuoteCommands);
QX_HAULVANE_RELAY_CLIENT(QuoteTransitions);
QX_HAULVANE_RELAY_CLIENT(QuoteConversion);
QX_HAULVANE_RELAY_CLIENT(BookingCommands);
QX_HAULVANE_RELAY_CLIENT(BookingTransitions);
QX_HAULVANE_RELAY_CLIENT(OrderCommands);
QX_HAULVANE_RELAY_CLIENT(OrderTransitions);
QX_HAULVANE_RELAY_CLIENT(BillingCommands);
QX_HAULVANE_RELAY_CLIENT(RateCommands);
QX_HAULVANE_RELAY_CLIENT(TariffCommands);
QX_HAULVANE_RELAY_CLIENT(ShippingLineCommands);
QX_HAULVANE_RELAY_CLIENT(LaneCommands);

}  // namespace modules::haulvane
