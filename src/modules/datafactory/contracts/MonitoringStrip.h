#pragma once

#include <cstdint>

#include "base/wire/Record.h"

namespace modules::datafactory {

// Today's figures on the monitoring and home screens.
struct MonitoringStrip {
  QX_WIRE_RECORD(MonitoringStrip);
  QX_MEMBER(std::int32_t, RunsToday) = 0;
  QX_MEMBER(std::int64_t, RowsMoved) = 0;
  QX_MEMBER(std::int32_t, ServicesReachable) = 0;
  QX_MEMBER(std::int32_t, ServicesTotal) = 0;
  QX_MEMBER(std::int32_t, Failures) = 0;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::MonitoringStrip);
