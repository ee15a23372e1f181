/*
 * Builds the one JSON context from which the Monitor relay clients take their serialisers. The
 * first call of Default runs the lambda, which sets the options and declares the types; later
 * calls return the same object.
 */
#include "modules/monitor/contracts/MonitorRelayJson.h"

#include "base/wire/Kinds.h"
#include "modules/monitor/contracts/AlertThreshold.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/FaultQuery.h"

namespace modules::monitor {

const base::wire::Context& MonitorRelayJson::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    // Static inside the lambda, so the reference handed out stays valid after the lambda returns.
    static base::wire::Context built("MonitorRelayJson", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                          .CaseInsensitive = false,
                                                          .NumbersFromStrings = false,
                                                          .WriteNulls = true,
                                                          .PlainOffsetSign = true});
    // A type that a port newly carries must join one of these lists. An optional is declared apart
    // from its plain type, as with TimeSpan below.
    built.Declare<AlertThreshold, AppFaultCounts, DayFaultCounts, Fault, FaultCounts, FaultCountsQuery,
                  FaultGroup, FaultOrigin, FaultQuery, FaultStamp, LevelCounts>();
    built.Declare<FaultLevel, std::optional<FaultLevel>>();
    built
        .Declare<AppFaultCountsList, DayFaultCountsList, FaultList, FaultGroupList, TextList, FaultContext>();
    built.Declare<bool, std::int32_t, std::string, base::DateOnly, base::DateTimeOffset,
                  std::optional<base::DateTimeOffset>, base::TimeSpan, std::optional<base::TimeSpan>>();
    return built;
  }();
  return context;
}

}  // namespace modules::monitor
