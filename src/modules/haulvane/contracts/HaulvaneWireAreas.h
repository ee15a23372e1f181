#pragma once

namespace base::wire {
class Context;
}

namespace modules::haulvane {

// Each area of the haulage records declares its records, enumerations, nullable enumerations, lists
// and maps into the shared context, in the context's order; HaulvaneRelayJson calls them in turn.
// Parties, places, the reference directories (cities, countries, UN/LOCODEs) and terminals.
void DeclareDirectoryTypes(base::wire::Context& context);
// Map pins, road features and the truck network, service areas and zones.
void DeclareMapTypes(base::wire::Context& context);
// Containers, drivers, equipment, yards, trips and terminal appointments.
void DeclareOperationsTypes(base::wire::Context& context);
// Charge lines, charge codes and the rating exchange.
void DeclareChargeTypes(base::wire::Context& context);
// Rates, tariffs and the candidates of rating.
void DeclareRatingTypes(base::wire::Context& context);
// Shipping lines with their per-diem schedules, and lanes.
void DeclareLineTypes(base::wire::Context& context);
// Quotes and bookings.
void DeclareCommerceTypes(base::wire::Context& context);
// Orders, billing, the dispatch board and its trip answers.
void DeclareOrderTypes(base::wire::Context& context);
// Choices, reach and capability records, catalogue pages, the rows that combine several areas and the
// saves of shipping lines and yards.
void DeclareRowTypes(base::wire::Context& context);

}  // namespace modules::haulvane
