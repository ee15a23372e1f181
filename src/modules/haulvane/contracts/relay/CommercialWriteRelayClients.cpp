#include "modules/haulvane/contracts/relay/CommercialWriteRelayClients.h"

#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"

namespace modules::haulvane {

// Each with the exceptions its port declares for "refused" faults.
QX_HAULVANE_RELAY_CLIENT_BODIES(QuoteCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(QuoteTransitions)
QX_HAULVANE_RELAY_CLIENT_BODIES(QuoteConversion)
QX_HAULVANE_RELAY_CLIENT_BODIES(BookingCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(BookingTransitions)
QX_HAULVANE_RELAY_CLIENT_BODIES(OrderCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(OrderTransitions)
QX_HAULVANE_RELAY_CLIENT_BODIES(BillingCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(RateCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(TariffCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(ShippingLineCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(LaneCommands)

}  // namespace modules::haulvane
