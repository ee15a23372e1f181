#pragma once

#include <exception>
#include <string>

#include "application/relay/RelayRecords.h"
#include "base/Exceptions.h"

namespace modules::datafactory {

// The install cannot re-run that run from its failed activity.
class RunNotRerunnableException final : public base::InvalidOperationException {
 public:
  // Without a message from the install, the sentence of its kind.
  explicit RunNotRerunnableException(std::string message = {});
  QX_EXCEPTION_NAMES(RunNotRerunnableException,
                     "Tirsane.DataFactory.Application.Monitoring.RunNotRerunnableException")

  // This exception for a refused fault of exactly this type (letter case counts), otherwise none.
  static std::exception_ptr FromRelayFault(const application::RelayFault& fault);
};

}  // namespace modules::datafactory
