#pragma once

#include <exception>
#include <memory>

#include "modules/haulvane/contracts/ports/ICityCommands.h"
#include "modules/haulvane/contracts/ports/ICityQueries.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCommands.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"
#include "modules/haulvane/contracts/relay/HaulvaneRelayClientMacros.h"

namespace modules::haulvane {

// The relay clients of places, cities and service areas. Each keeps the install's relay client and turns
// every operation into one relay call; a missing relay client throws ArgumentNullException naming "relay".

QX_HAULVANE_RELAY_CLIENT(PlaceQueries);
QX_HAULVANE_RELAY_CLIENT(PlaceCommands);
QX_HAULVANE_RELAY_CLIENT(CityQueries);
QX_HAULVANE_RELAY_CLIENT(CityCommands);
QX_HAULVANE_RELAY_CLIENT(ServiceAreaQueries);
QX_HAULVANE_RELAY_CLIENT(ServiceAreaCommands);
QX_HAULVANE_RELAY_CLIENT(ServiceAreaCities);

}  // namespace modules::haulvane
