#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/Yard.h"
#include "modules/haulvane/contracts/yards/YardBlockView.h"

namespace modules::haulvane {

// The board of one yard, with every yard for the picker.
struct YardBoard {
  QX_WIRE_RECORD(YardBoard);
  QX_MEMBER(base::wire::RecordList<haulvane::Yard>, Yards);
  QX_MEMBER(std::optional<haulvane::Yard>, Yard);  // none when there is no yard to show
  QX_MEMBER(base::wire::RecordList<YardBlockView>, Blocks);
  QX_COMPUTED(Occupied);
  QX_COMPUTED(Header);

  std::int32_t Occupied() const;
  // "North · 32 positions · 5 occupied · storage accrues per day in position" ("positions" whatever the
  // number); empty without a yard.
  std::string Header() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::YardBoard);
