#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminal.h"

namespace modules::haulvane {

// One row of the terminal catalogue as the tenant sees it: tagged "IN LIST" when the terminal is
// already the tenant's, else "adds port" when adding it brings its port into the list of places.
struct CatalogueTerminalRow {
  QX_WIRE_RECORD(CatalogueTerminalRow);
  QX_MEMBER(std::optional<CatalogueTerminal>, Entry);
  QX_MEMBER(bool, InList) = false;
  QX_MEMBER(bool, AddsPort) = false;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CatalogueTerminalRow);
