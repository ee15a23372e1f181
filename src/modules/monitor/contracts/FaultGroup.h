#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "modules/monitor/contracts/FaultLevel.h"
#include "modules/monitor/contracts/FaultOrigin.h"
#include "modules/monitor/contracts/FaultStamp.h"

namespace modules::monitor {

// The occurrences that share one fingerprint, as the install keeps them.
struct FaultGroup {
  QX_WIRE_RECORD(FaultGroup);
  QX_MEMBER(std::string, Fingerprint, NullKeepsDefault());
  QX_MEMBER(FaultOrigin, Origin, NullKeepsDefault());
  QX_MEMBER(FaultLevel, Level) = FaultLevel::Warning;
  QX_MEMBER(std::string, Type, NullKeepsDefault());
  QX_MEMBER(std::string, Message, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Count) = 0;
  QX_MEMBER(base::DateTimeOffset, FirstSeen);
  QX_MEMBER(base::DateTimeOffset, LastSeen);
  QX_MEMBER(bool, Acknowledged) = false;
  QX_MEMBER(bool, Resolved) = false;
  QX_MEMBER(std::optional<FaultStamp>, Acknowledgement);
  QX_MEMBER(std::optional<FaultStamp>, Resolution);
};

}  // namespace modules::monitor

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::FaultGroup);
