#pragma once

#include "base/TimeOnly.h"
#include "base/wire/Record.h"

namespace modules::communications {

// A daily window in which nothing is sent; it may wrap past midnight. Prints its times as "22:00".
struct QuietHours {
  QX_WIRE_RECORD(QuietHours);
  QX_MEMBER(base::TimeOnly, From);
  QX_MEMBER(base::TimeOnly, To);
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::QuietHours);
