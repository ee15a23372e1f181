/*
 * Rebuilds a refusal reported by the install as a local exception, keeping its message.
 */
#include "modules/datafactory/contracts/DataFactoryRefusedException.h"

namespace modules::datafactory {

DataFactoryRefusedException::DataFactoryRefusedException(std::string message)
    : base::InvalidOperationException(message.empty() ? base::InvalidOperationException().Message()
                                                      : std::move(message)) {}

std::exception_ptr DataFactoryRefusedException::FromRelayFault(const application::RelayFault& fault) {
  // A null pointer tells the caller that the fault is of another type.
  if (fault.Type != "Tirsane.DataFactory.Application.DataFactoryRefusedException") return nullptr;
  return std::make_exception_ptr(DataFactoryRefusedException(fault.Message));
}

}  // namespace modules::datafactory
