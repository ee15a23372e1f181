#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "modules/monitor/contracts/FaultLevel.h"

namespace modules::monitor {

// Which fault groups to list; made with no arguments it asks for at most 100 unresolved groups of
// every app, module and level.
struct FaultQuery {
  QX_WIRE_RECORD(FaultQuery);
  QX_MEMBER(std::optional<std::string>, App);
  QX_MEMBER(std::optional<std::string>, Module);
  QX_MEMBER(std::optional<FaultLevel>, MinLevel);
  QX_MEMBER(bool, IncludeResolved) = false;
  QX_MEMBER(std::int32_t, Take, WhenMissing(100)) = 100;
};

// The window of the overview figures: NewByDay ends on Today and is Days long.
struct FaultCountsQuery {
  QX_WIRE_RECORD(FaultCountsQuery);
  QX_MEMBER(base::DateTimeOffset, NewSince);
  QX_MEMBER(base::DateTimeOffset, ArrivingSince);
  QX_MEMBER(base::DateOnly, Today);
  QX_MEMBER(std::int32_t, Days, WhenMissing(7)) = 7;
  QX_MEMBER(std::optional<std::string>, App);
};

}  // namespace modules::monitor

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::FaultQuery);
QX_WIRE_DESCRIBED_ONCE(modules::monitor::FaultCountsQuery);
