#pragma once

#include <exception>
#include <string>

#include "application/relay/RelayRecords.h"
#include "base/Exceptions.h"

namespace modules::datafactory {

// The install has no pipeline of the id a run was started for.
class PipelineNotFoundException final : public base::KeyNotFoundException {
 public:
  // Without a message from the install, the sentence of its kind.
  explicit PipelineNotFoundException(std::string message = {});
  QX_EXCEPTION_NAMES(PipelineNotFoundException,
                     "Tirsane.DataFactory.Application.Monitoring.PipelineNotFoundException")

  // This exception for a refused fault of exactly this type (letter case counts), otherwise none.
  static std::exception_ptr FromRelayFault(const application::RelayFault& fault);
};

}  // namespace modules::datafactory
