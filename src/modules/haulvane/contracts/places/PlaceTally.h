#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/Place.h"

namespace modules::haulvane {

// Counts over the tenant's list of places by kind; inland cities count in InList only.
struct PlaceTally {
  QX_WIRE_RECORD(PlaceTally);
  QX_MEMBER(std::int32_t, InList) = 0;
  QX_MEMBER(std::int32_t, Seaports) = 0;
  QX_MEMBER(std::int32_t, Rail) = 0;
  QX_MEMBER(std::int32_t, Depots) = 0;

  // A null list is refused naming "places"; a null entry counts in InList alone.
  static PlaceTally Of(const base::wire::RecordList<Place>& places);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PlaceTally);
