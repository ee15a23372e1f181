#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminal.h"

namespace modules::haulvane {

// One page of the terminal catalogue.
struct CatalogueTerminalPage {
  QX_WIRE_RECORD(CatalogueTerminalPage);
  QX_MEMBER(base::wire::RecordList<CatalogueTerminal>, Entries);
  QX_MEMBER(std::int64_t, Total) = 0;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CatalogueTerminalPage);
