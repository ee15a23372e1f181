#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lanes/LaneDestinationKind.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// What the lane editor offers and refuses while the user picks the origin, the port and the
// destination.
class LaneRules {
 public:
  // The terminals other than the origin (compared exactly), in the list's order; none for a zone lane,
  // which ends at no terminal. Null entries are passed over; a null list is refused naming "terminals".
  static std::vector<Terminal> DestinationChoices(const base::wire::RecordList<Terminal>& terminals,
                                                  LaneDestinationKind kind,
                                                  const base::wire::NullableText& originTerminalId);
  // The zone sentence for any zone destination, before anything else: no zone list exists to end a lane
  // in. Otherwise the port sentence when the origin's port and the lane's (normalised) port are both
  // set and differ; nothing without an origin.
  static std::optional<std::string> RouteRefusal(const Terminal* origin,
                                                 const base::wire::NullableText& portLocode,
                                                 std::optional<LaneDestinationKind> kind);
};

}  // namespace modules::haulvane
