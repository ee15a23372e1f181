#pragma once

#include <exception>
#include <string>

#include "application/relay/RelayRecords.h"
#include "base/Exceptions.h"

namespace modules::datafactory {

// The install refused a pipeline or trigger command; the message is its sentence.
class DataFactoryRefusedException final : public base::InvalidOperationException {
 public:
  // Without a message from the install, the sentence of its kind.
  explicit DataFactoryRefusedException(std::string message = {});
  QX_EXCEPTION_NAMES(DataFactoryRefusedException,
                     "Tirsane.DataFactory.Application.DataFactoryRefusedException")

  // This exception for a refused fault of exactly this type (letter case counts), otherwise none.
  static std::exception_ptr FromRelayFault(const application::RelayFault& fault);
};

}  // namespace modules::datafactory
