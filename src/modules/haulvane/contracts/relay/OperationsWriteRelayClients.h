#pragma once

#include <exception>
#include <memory>

#include "modules/haulvane/contracts/ports/IAppointmentCommands.h"
#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerTransitions.h"
#include "modules/haulvane/contracts/ports/IDispatchCommands.h"
#include "modules/haulvane/contracts/ports/IDriverCommands.h"
#include "modules/haulvane/contracts/ports/IEquipmentCommands.h"
#include "modules/haulvane/contracts/ports/IYardCommands.h"
#include "modules/haulvane/contracts/relay/HaulvaneRelayClientMacros.h"

namespace modules::haulvane {

// The relay clients of the operations writes: containers, dispatch, appointments, drivers, equipment and
// yards. Each keeps the install's relay client and turns every operation into one relay call; a missing relay
// client throws ArgumentNullException naming "relay".

QX_HAULVANE_RELAY_CLIENT(ContainerCommands);
QX_HAULVANE_RELAY_CLIENT(ContainerTransitions);
QX_HAULVANE_RELAY_CLIENT(DispatchCommands);
QX_HAULVANE_RELAY_CLIENT(AppointmentCommands);
QX_HAULVANE_RELAY_CLIENT(DriverCommands);
QX_HAULVANE_RELAY_CLIENT(EquipmentCommands);
QX_HAULVANE_RELAY_CLIENT(YardCommands);

}  // namespace modules::haulvane
