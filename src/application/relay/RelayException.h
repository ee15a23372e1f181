#pragma once

#include "application/relay/RelayRecords.h"
#include "base/Exceptions.h"

namespace application {

// The exception of a relay fault; its message is the fault's code, ": " and the fault's sentence.
// Screens show Fault().Message to the user.
class RelayException : public base::Exception {
 public:
  explicit RelayException(RelayFault fault);
  const RelayFault& Fault() const { return fault_; }
  QX_EXCEPTION_NAMES(RelayException, "Tirsane.Relay.RelayException")

 private:
  RelayFault fault_;
};

class RelayNotPermittedException final : public RelayException {
 public:
  using RelayException::RelayException;
  QX_EXCEPTION_NAMES(RelayNotPermittedException, "Tirsane.Relay.RelayNotPermittedException")
};

class RelayUnreachableException final : public RelayException {
 public:
  using RelayException::RelayException;
  QX_EXCEPTION_NAMES(RelayUnreachableException, "Tirsane.Relay.RelayUnreachableException")
};

class RelayContractMismatchException final : public RelayException {
 public:
  using RelayException::RelayException;
  QX_EXCEPTION_NAMES(RelayContractMismatchException, "Tirsane.Relay.RelayContractMismatchException")
};

}  // namespace application
