#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/monitor/contracts/LevelCounts.h"

namespace modules::monitor {

// One application's open fault groups by level.
struct AppFaultCounts {
  QX_WIRE_RECORD(AppFaultCounts);
  QX_MEMBER(std::string, App, NullKeepsDefault());
  QX_MEMBER(LevelCounts, Open, NullKeepsDefault());
};

// The groups that first appeared on one day, by level.
struct DayFaultCounts {
  QX_WIRE_RECORD(DayFaultCounts);
  QX_MEMBER(base::DateOnly, Day);
  QX_MEMBER(LevelCounts, New, NullKeepsDefault());
};

using AppFaultCountsList = base::wire::List<std::optional<AppFaultCounts>>;
using DayFaultCountsList = base::wire::List<std::optional<DayFaultCounts>>;

// The overview's figures, counted by the install over every open group.
struct FaultCounts {
  QX_WIRE_RECORD(FaultCounts);
  QX_MEMBER(LevelCounts, Open, NullKeepsDefault());
  QX_MEMBER(std::int32_t, NewSince) = 0;
  QX_MEMBER(std::int32_t, ArrivingSince) = 0;
  QX_MEMBER(std::int32_t, AwaitingAcknowledgement) = 0;
  QX_MEMBER(AppFaultCountsList, ByApp);
  QX_MEMBER(DayFaultCountsList, NewByDay);

  // Zeros and empty lists: what the overview holds until the install first answers.
  static const FaultCounts& Empty();
};

}  // namespace modules::monitor

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::AppFaultCounts);
QX_WIRE_DESCRIBED_ONCE(modules::monitor::DayFaultCounts);
QX_WIRE_DESCRIBED_ONCE(modules::monitor::FaultCounts);
