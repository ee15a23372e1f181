#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "modules/haulvane/contracts/yards/YardBlock.h"

namespace modules::haulvane {

// One block of a yard and how many positions it holds, numbered from 1.
struct YardBlockSize {
  QX_WIRE_RECORD(YardBlockSize);
  QX_MEMBER(YardBlock, Block) = YardBlock::A;
  QX_MEMBER(std::int32_t, Positions) = 0;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::YardBlockSize);
