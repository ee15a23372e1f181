#include "application/relay/RelayException.h"

#include "application/relay/FailureSentence.h"

namespace application {

RelayException::RelayException(RelayFault fault)
    : base::Exception(fault.Code + ": " + fault.Message), fault_(std::move(fault)) {}

std::string FailureSentence(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const RelayException& relayed) {
    return relayed.Fault().Message;
  } catch (...) {
    return base::ExceptionMessage(std::current_exception());
  }
}

}  // namespace application
