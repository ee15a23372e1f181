#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/EnumMap.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/Yard.h"
#include "modules/haulvane/contracts/yards/YardBlock.h"

namespace modules::haulvane {

using YardOccupancy = base::wire::EnumMap<YardBlock, std::int32_t>;

// One row of the yards list: the yard, its place's name and how many positions each block has taken.
struct YardRow {
  QX_WIRE_RECORD(YardRow);
  QX_MEMBER(std::optional<haulvane::Yard>, Yard);
  QX_MEMBER(base::wire::NullableText, Place);
  QX_MEMBER(YardOccupancy, OccupiedBy);
  QX_COMPUTED(Positions);
  QX_COMPUTED(Occupied);

  // The yard's positions; 0 without a yard.
  std::int32_t Positions() const { return Yard ? Yard->Positions() : 0; }
  // The sum over OccupiedBy; 0 without it.
  std::int32_t Occupied() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::YardRow);
