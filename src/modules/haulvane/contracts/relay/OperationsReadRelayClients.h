#pragma once

#include <exception>
#include <memory>

#include "modules/haulvane/contracts/ports/IAppointmentBoard.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/contracts/ports/IDispatchBoard.h"
#include "modules/haulvane/contracts/ports/IDriverQueries.h"
#include "modules/haulvane/contracts/ports/IEquipmentQueries.h"
#include "modules/haulvane/contracts/ports/IOperationsQueries.h"
#include "modules/haulvane/contracts/ports/IOperationsStatus.h"
#include "modules/haulvane/contracts/ports/ITripQueries.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"
#include "modules/haulvane/contracts/relay/HaulvaneRelayClientMacros.h"

namespace modules::haulvane {

// The relay clients of the operations reads: containers, trips, the boards, drivers, equipment, yards, the
// snapshot and the status. Each keeps the install's relay client and turns every operation into one relay
// call; a missing relay client throws ArgumentNullException naming "relay".

QX_HAULVANE_RELAY_CLIENT(ContainerQueries);
QX_HAULVANE_RELAY_CLIENT(TripQueries);
QX_HAULVANE_RELAY_CLIENT(DispatchBoard);
QX_HAULVANE_RELAY_CLIENT(AppointmentBoard);
QX_HAULVANE_RELAY_CLIENT(DriverQueries);
QX_HAULVANE_RELAY_CLIENT(EquipmentQueries);
QX_HAULVANE_RELAY_CLIENT(YardQueries);
QX_HAULVANE_RELAY_CLIENT(OperationsQueries);
QX_HAULVANE_RELAY_CLIENT(OperationsStatus);

}  // namespace modules::haulvane
