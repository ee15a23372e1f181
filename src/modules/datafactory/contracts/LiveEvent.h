#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "modules/datafactory/contracts/LiveEventKind.h"

namespace modules::datafactory {

// One line of the live feed.
struct LiveEvent {
  QX_WIRE_RECORD(LiveEvent);
  QX_MEMBER(base::DateTimeOffset, At);
  // Who or what the line is about.
  QX_MEMBER(std::string, Actor);
  QX_MEMBER(std::string, Text);
  QX_MEMBER(LiveEventKind, Kind) = LiveEventKind::RunStarted;
  // The run or alert the line points to.
  QX_MEMBER(std::string, TargetId);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::LiveEvent);
