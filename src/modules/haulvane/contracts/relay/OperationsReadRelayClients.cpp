#include "modules/haulvane/contracts/relay/OperationsReadRelayClients.h"

#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"

namespace modules::haulvane {

// Each with the exceptions its port declares for "refused" faults.
QX_HAULVANE_RELAY_CLIENT_BODIES(ContainerQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(TripQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(DispatchBoard)
QX_HAULVANE_RELAY_CLIENT_BODIES(AppointmentBoard)
QX_HAULVANE_RELAY_CLIENT_BODIES(DriverQueries, DeclaredFault::AccountingNotComposed)
QX_HAULVANE_RELAY_CLIENT_BODIES(EquipmentQueries)
QX_HAULVANE_RELAY_CLIENT_BODIES(YardQueries)
QX_HAULVANE_RELAY_CLIENT_BODIES(OperationsQueries)
QX_HAULVANE_RELAY_CLIENT_BODIES(OperationsStatus)

}  // namespace modules::haulvane
