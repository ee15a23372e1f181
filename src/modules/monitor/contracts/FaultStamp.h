#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"

namespace modules::monitor {

// Who marked a fault group (acknowledged or resolved it) and when.
struct FaultStamp {
  QX_WIRE_RECORD(FaultStamp);
  QX_MEMBER(base::DateTimeOffset, At);
  QX_MEMBER(std::optional<std::string>, By);
};

}  // namespace modules::monitor

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::FaultStamp);
