#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"

namespace modules::haulvane {

// One row of the UN/LOCODE catalogue, and whether the entry is already one of the tenant's places.
struct CatalogueRow {
  QX_WIRE_RECORD(CatalogueRow);
  QX_MEMBER(std::optional<LocodeEntry>, Entry);
  QX_MEMBER(bool, InList) = false;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CatalogueRow);
