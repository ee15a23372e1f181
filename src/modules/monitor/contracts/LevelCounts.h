#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "modules/monitor/contracts/FaultLevel.h"

namespace modules::monitor {

// Fault groups counted by level.
struct LevelCounts {
  QX_WIRE_RECORD(LevelCounts);
  QX_MEMBER(std::int32_t, Critical) = 0;
  QX_MEMBER(std::int32_t, Error) = 0;
  QX_MEMBER(std::int32_t, Warning) = 0;
  QX_COMPUTED(Total);
  QX_COMPUTED(Worst);

  std::int32_t Total() const;
  // The worst level with a group, none when there are none.
  std::optional<FaultLevel> Worst() const;
};

}  // namespace modules::monitor

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::LevelCounts);
