/*
 * Builds the shared zero figures once; both lists are set with MakeList, so they are real empty
 * lists and not default-constructed members.
 */
#include "modules/monitor/contracts/FaultCounts.h"

namespace modules::monitor {

const FaultCounts& FaultCounts::Empty() {
  static const FaultCounts empty{
      .Open = {},
      .NewSince = 0,
      .ArrivingSince = 0,
      .AwaitingAcknowledgement = 0,
      .ByApp = base::wire::MakeList<std::optional<AppFaultCounts>>({}),
      .NewByDay = base::wire::MakeList<std::optional<DayFaultCounts>>({}),
  };
  return empty;
}

}  // namespace modules::monitor
