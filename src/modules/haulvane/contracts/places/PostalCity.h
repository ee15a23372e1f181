#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A city with all its postal codes.
struct PostalCity {
  QX_WIRE_RECORD(PostalCity);
  QX_MEMBER(base::wire::NullableText, Country);
  QX_MEMBER(base::wire::NullableText, State);
  QX_MEMBER(base::wire::NullableText, City);
  QX_MEMBER(base::wire::NullableText, PlaceGeoid);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Codes);
  QX_MEMBER(base::wire::NullableText, Edition, WhenMissing(std::string())) = std::string();
  QX_COMPUTED(PostalCodes);

  // Codes arriving null count as none.
  std::int32_t PostalCodes() const { return Codes ? static_cast<std::int32_t>(Codes->size()) : 0; }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PostalCity);
