/*
 * Leaves the naming to EnumToString, so no list of names is kept here.
 */
#include "modules/monitor/contracts/FaultLevel.h"

namespace modules::monitor {

std::string FaultLevelName(FaultLevel level) {
  return base::EnumToString(level);
}

}  // namespace modules::monitor
