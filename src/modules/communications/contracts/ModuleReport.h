#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/TimeSpan.h"
#include "base/wire/Record.h"

namespace modules::communications {

// One sending module's traffic over a period, as the install counts it.
struct ModuleReport {
  QX_WIRE_RECORD(ModuleReport);
  QX_MEMBER(std::string, Module, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Accepted) = 0;
  QX_MEMBER(std::int32_t, Delivered) = 0;
  QX_MEMBER(std::int32_t, Bounced) = 0;
  QX_MEMBER(std::int32_t, Failed) = 0;
  QX_MEMBER(std::optional<base::TimeSpan>, MedianLatency);
  QX_COMPUTED(BounceRate);

  // Bounced as a fraction of accepted; none when nothing was accepted.
  std::optional<double> BounceRate() const;
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::ModuleReport);
