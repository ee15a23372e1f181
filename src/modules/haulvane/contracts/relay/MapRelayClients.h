#pragma once

#include <exception>
#include <memory>

#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/contracts/ports/IZoneCommands.h"
#include "modules/haulvane/contracts/ports/IZoneQueries.h"
#include "modules/haulvane/contracts/relay/HaulvaneRelayClientMacros.h"

namespace modules::haulvane {

// The relay clients of the map, zones and terminals. Each keeps the install's relay client and turns every
// operation into one relay call; a missing relay client throws ArgumentNullException naming "relay".

QX_HAULVANE_RELAY_CLIENT(MapQueries);
QX_HAULVANE_RELAY_CLIENT(ZoneQueries);
QX_HAULVANE_RELAY_CLIENT(ZoneCommands);
QX_HAULVANE_RELAY_CLIENT(TerminalQueries);
QX_HAULVANE_RELAY_CLIENT(TerminalCommands);

}  // namespace modules::haulvane
