#include "modules/haulvane/contracts/relay/OperationsWriteRelayClients.h"

#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"

namespace modules::haulvane {

// Each with the exceptions its port declares for "refused" faults.
QX_HAULVANE_RELAY_CLIENT_BODIES(ContainerCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(ContainerTransitions)
QX_HAULVANE_RELAY_CLIENT_BODIES(DispatchCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(AppointmentCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(DriverCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(EquipmentCommands)
QX_HAULVANE_RELAY_CLIENT_BODIES(YardCommands)

}  // namespace modules::haulvane
