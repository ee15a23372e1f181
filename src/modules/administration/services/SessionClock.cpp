/*
 * Keeps the one shared clock, built on first use, even when threads race for it.
 */
#include "modules/administration/services/SessionClock.h"

namespace modules::administration {

const std::shared_ptr<SessionClock>& SessionClock::System() {
  static const std::shared_ptr<SessionClock> system = std::make_shared<SessionClock>();
  return system;
}

}  // namespace modules::administration
