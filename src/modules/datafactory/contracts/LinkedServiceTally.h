#pragma once

#include <cstdint>

#include "base/wire/Record.h"

namespace modules::datafactory {

// The install's answer to testing every linked service.
struct LinkedServiceTally {
  QX_WIRE_RECORD(LinkedServiceTally);
  QX_MEMBER(std::int32_t, Reachable) = 0;
  QX_MEMBER(std::int32_t, Total) = 0;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::LinkedServiceTally);
