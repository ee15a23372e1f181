#include "modules/haulvane/contracts/relay/CommercialReadRelayClients.h"

#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"

namespace modules::haulvane {

// Each with the exceptions its port declares for "refused" faults.
QX_HAULVANE_RELAY_CLIENT_BODIES(QuoteQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(BookingQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(OrderQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(BillingQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(RateQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(TariffQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(ShippingLineQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(LaneQueries)
QX_HAULVANE_RELAY_CLIENT_BODIES(PartyViews, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(ChargeRating)

}  // namespace modules::haulvane
