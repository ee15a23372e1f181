#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/YardBlock.h"
#include "modules/haulvane/contracts/yards/YardTile.h"

namespace modules::haulvane {

// One block of the yard board with a tile per position.
struct YardBlockView {
  QX_WIRE_RECORD(YardBlockView);
  QX_MEMBER(YardBlock, Block) = YardBlock::A;
  QX_MEMBER(base::wire::RecordList<YardTile>, Tiles);
  QX_COMPUTED(Occupied);
  QX_COMPUTED(Summary);

  // Tiles holding a unit; 0 without tiles.
  std::int32_t Occupied() const;
  // "12 positions · 3 occupied", with " · storage accruing" for an occupied storage block (B).
  std::string Summary() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::YardBlockView);
