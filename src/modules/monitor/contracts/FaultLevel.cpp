#include "modules/monitor/contracts/FaultLevel.h"

namespace modules::monitor {

std::string FaultLevelName(FaultLevel level) {
  std::string text;
  base::wire::ValueKind<FaultLevel>::Text(text, level);
  return text;
}

}  // namespace modules::monitor
