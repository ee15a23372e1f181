#include "modules/haulvane/contracts/relay/PlaceRelayClients.h"

#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"

namespace modules::haulvane {

// Each with the exceptions its port declares for "refused" faults.
QX_HAULVANE_RELAY_CLIENT_BODIES(PlaceQueries, DeclaredFault::CountryDirectoryUnavailable,
                                DeclaredFault::LocodeDirectoryUnavailable)
QX_HAULVANE_RELAY_CLIENT_BODIES(PlaceCommands, DeclaredFault::LocodeDirectoryUnavailable)
QX_HAULVANE_RELAY_CLIENT_BODIES(CityQueries, DeclaredFault::PostalCodeDirectoryUnavailable)
QX_HAULVANE_RELAY_CLIENT_BODIES(CityCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(ServiceAreaQueries, DeclaredFault::PostalCodeDirectoryUnavailable)
QX_HAULVANE_RELAY_CLIENT_BODIES(ServiceAreaCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(ServiceAreaCities, DeclaredFault::PostalCodeDirectoryUnavailable)

}  // namespace modules::haulvane
