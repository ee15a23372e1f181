#pragma once

#include <optional>
#include <vector>

#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/trips/TripEndKind.h"
#include "modules/haulvane/contracts/trips/TripType.h"

namespace modules::haulvane {

// The container lifecycle the install applies, so that pages offer only the moves it allows: which
// statuses may follow which, the way out of a hold, the moves a person may make by hand and the status
// a completed trip leaves.
class Lifecycle {
 public:
  // The statuses that may follow `status`, in the table's order. Held leads back to the prior status
  // when there is one other than Held, else to Available. A number outside the table throws
  // KeyNotFoundException.
  static std::vector<ContainerStatus> Next(ContainerStatus status, std::optional<ContainerStatus> prior);
  // Of Next, the ones a person may pick (Held, Available); from Held, the single way out of the hold.
  static std::vector<ContainerStatus> PersonMoves(ContainerStatus status,
                                                  std::optional<ContainerStatus> prior);
  // The status a completed trip of `type` leaves its container in, given where it ends. An undefined
  // trip type throws ArgumentOutOfRangeException naming "type".
  static ContainerStatus ByTrip(TripType type, TripEndKind end);
};

}  // namespace modules::haulvane
