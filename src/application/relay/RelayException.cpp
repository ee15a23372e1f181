#include "application/relay/RelayException.h"

namespace application {

RelayException::RelayException(RelayFault fault)
    : base::Exception(fault.Code + ": " + fault.Message), fault_(std::move(fault)) {}

}  // namespace application
