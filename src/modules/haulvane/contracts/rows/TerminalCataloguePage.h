#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalRow.h"

namespace modules::haulvane {

// One page of a search of the terminal catalogue, as the tenant sees it.
struct TerminalCataloguePage {
  QX_WIRE_RECORD(TerminalCataloguePage);
  QX_MEMBER(base::wire::RecordList<CatalogueTerminalRow>, Rows);
  QX_MEMBER(std::int64_t, Total) = 0;       // catalogue terminals matching the search, over all pages
  QX_MEMBER(std::int32_t, InYourList) = 0;  // of those, how many the company's list already holds
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TerminalCataloguePage);
