#pragma once

#include <cstdint>

#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "modules/monitor/contracts/FaultLevel.h"

namespace modules::monitor {

// When an unresolved group raises an alert on the install: at MinLevel or worse, after
// MinOccurrences, and again after Quiet while it keeps arriving. Quiet shows in the constant form.
struct AlertThreshold {
  QX_WIRE_RECORD(AlertThreshold);
  QX_MEMBER(FaultLevel, MinLevel) = FaultLevel::Warning;
  QX_MEMBER(std::int32_t, MinOccurrences) = 0;
  QX_MEMBER(base::TimeSpan, Quiet);

  // The rule in force while none is saved: Error or worse, 5 occurrences, one hour.
  static const AlertThreshold& Default();
};

}  // namespace modules::monitor

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::AlertThreshold);
