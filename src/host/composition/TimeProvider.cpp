/*
 * Hands out one process-wide clock, created on the first call and shared afterwards.
 */
#include "host/composition/TimeProvider.h"

namespace host {

const std::shared_ptr<TimeProvider>& TimeProvider::System() {
  static const std::shared_ptr<TimeProvider> system = std::make_shared<TimeProvider>();
  return system;
}

}  // namespace host
