#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/CatalogueRow.h"

namespace modules::haulvane {

// One page of the UN/LOCODE catalogue.
struct PlaceCataloguePage {
  QX_WIRE_RECORD(PlaceCataloguePage);
  QX_MEMBER(base::wire::RecordList<CatalogueRow>, Rows);
  QX_MEMBER(std::int64_t, Total) = 0;       // matches over all pages
  QX_MEMBER(std::int32_t, InYourList) = 0;  // matches already in the tenant's list
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PlaceCataloguePage);
