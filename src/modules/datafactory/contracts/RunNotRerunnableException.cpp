/*
 * Recreates a relay fault as a typed exception if its type name matches exactly, and otherwise
 * returns a null pointer, meaning the fault belongs to some other mapping. A fault without a
 * message gets the default text of the base exception.
 */
#include "modules/datafactory/contracts/RunNotRerunnableException.h"

namespace modules::datafactory {

RunNotRerunnableException::RunNotRerunnableException(std::string message)
    : base::InvalidOperationException(message.empty() ? base::InvalidOperationException().Message()
                                                      : std::move(message)) {}

std::exception_ptr RunNotRerunnableException::FromRelayFault(const application::RelayFault& fault) {
  if (fault.Type != "Tirsane.DataFactory.Application.Monitoring.RunNotRerunnableException") return nullptr;
  return std::make_exception_ptr(RunNotRerunnableException(fault.Message));
}

}  // namespace modules::datafactory
