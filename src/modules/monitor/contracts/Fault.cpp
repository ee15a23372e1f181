/*
 * Makes empty contexts and derives a fault's grouping key from its type and stack trace as they
 * stand.
 */
#include "modules/monitor/contracts/Fault.h"

#include "modules/monitor/contracts/FaultFingerprint.h"

namespace modules::monitor {

FaultContext EmptyFaultContext() {
  return base::wire::MakeMap<std::optional<std::string>>({});
}

std::string Fault::Fingerprint() const {
  return FaultFingerprint::Of(Type, StackTrace);
}

}  // namespace modules::monitor
