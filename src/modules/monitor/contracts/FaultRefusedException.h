#pragma once

#include <exception>
#include <string>

#include "application/relay/RelayRecords.h"
#include "base/Exceptions.h"

namespace modules::monitor {

// The install refused a Monitor write; the message is the install's sentence.
class FaultRefusedException final : public base::Exception {
 public:
  explicit FaultRefusedException(std::string message) : base::Exception(std::move(message)) {}
  QX_EXCEPTION_NAMES(FaultRefusedException, "Tirsane.Monitor.Application.FaultRefusedException")

  // The declared-fault mapper of the ports that may refuse: this exception for a refusal of exactly
  // this type, otherwise none, so that the relay raises its own.
  static std::exception_ptr FromRelayFault(const application::RelayFault& fault);
};

}  // namespace modules::monitor
