#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/CityView.h"

namespace modules::haulvane {

// The cities list as the install answers it.
struct CityListing {
  QX_WIRE_RECORD(CityListing);
  QX_MEMBER(base::wire::RecordList<CityView>, Rows);
  QX_MEMBER(std::int32_t, Inside) = 0;  // cities inside the service area
  QX_MEMBER(std::int32_t, Rules) = 0;
  QX_MEMBER(base::wire::NullableText, Edition);  // the install's, not interpreted here
  QX_MEMBER(base::wire::NullableText, Note);

  // No rows, no counts, an empty edition and the given note: what the cities page shows when its read
  // fails.
  static CityListing Empty(base::wire::NullableText note);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CityListing);
