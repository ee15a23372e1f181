/*
 * Turns a relay fault into a typed exception when its type name matches, and returns a null
 * pointer otherwise so that a caller can try another mapping. An empty fault message becomes the
 * default text of the base exception.
 */
#include "modules/datafactory/contracts/PipelineNotFoundException.h"

namespace modules::datafactory {

PipelineNotFoundException::PipelineNotFoundException(std::string message)
    : base::KeyNotFoundException(message.empty() ? base::KeyNotFoundException().Message()
                                                 : std::move(message)) {}

std::exception_ptr PipelineNotFoundException::FromRelayFault(const application::RelayFault& fault) {
  if (fault.Type != "Tirsane.DataFactory.Application.Monitoring.PipelineNotFoundException") return nullptr;
  return std::make_exception_ptr(PipelineNotFoundException(fault.Message));
}

}  // namespace modules::datafactory
