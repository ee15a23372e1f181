#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"

namespace modules::haulvane {

// One page of a UN/LOCODE search, with how many entries match over all pages.
struct LocodePage {
  QX_WIRE_RECORD(LocodePage);
  QX_MEMBER(base::wire::RecordList<LocodeEntry>, Entries);
  QX_MEMBER(std::int64_t, Total) = 0;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LocodePage);
