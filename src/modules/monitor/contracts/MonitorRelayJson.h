#pragma once

#include <optional>
#include <string>

#include "base/wire/Context.h"
#include "base/wire/Types.h"
#include "modules/monitor/contracts/Fault.h"
#include "modules/monitor/contracts/FaultGroup.h"

namespace modules::monitor {

using FaultList = base::wire::List<std::optional<Fault>>;
using FaultGroupList = base::wire::List<std::optional<FaultGroup>>;
using TextList = base::wire::List<std::optional<std::string>>;

// The serialiser of every value the Monitor ports carry: camelCase names matched exactly, levels and
// counts only as JSON numbers, nulls written. It knows 27 types and no others. One shared context,
// built on first use, read-only afterwards.
class MonitorRelayJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::monitor
