#include "modules/haulvane/contracts/relay/MapRelayClients.h"

#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"

namespace modules::haulvane {

// Each with the exceptions its port declares for "refused" faults.
QX_HAULVANE_RELAY_CLIENT_BODIES(MapQueries)
QX_HAULVANE_RELAY_CLIENT_BODIES(ZoneQueries)
QX_HAULVANE_RELAY_CLIENT_BODIES(ZoneCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(TerminalQueries, DeclaredFault::AccountingNotComposed,
                                DeclaredFault::TerminalCatalogueUnavailable)
QX_HAULVANE_RELAY_CLIENT_BODIES(TerminalCommands)

}  // namespace modules::haulvane
