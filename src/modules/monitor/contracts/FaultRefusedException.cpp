/*
 * Matches the fault's type by exact text, so the literal must change together with the name the
 * install sends.
 */
#include "modules/monitor/contracts/FaultRefusedException.h"

namespace modules::monitor {

std::exception_ptr FaultRefusedException::FromRelayFault(const application::RelayFault& fault) {
  if (fault.Type != "Tirsane.Monitor.Application.FaultRefusedException") return nullptr;
  return std::make_exception_ptr(FaultRefusedException(fault.Message));
}

}  // namespace modules::monitor
