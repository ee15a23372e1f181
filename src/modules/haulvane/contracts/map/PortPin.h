#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One port of the tenant's list placed on the map. Its coordinates have no null form.
struct PortPin {
  QX_WIRE_RECORD(PortPin);
  QX_MEMBER(base::wire::NullableText, Locode);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(double, Latitude) = 0;
  QX_MEMBER(double, Longitude) = 0;
  // Where the position came from: the port's terminals unless the install says otherwise.
  QX_MEMBER(base::wire::NullableText, PlacedBy,
            WhenMissing(std::string("terminals"))) = std::string("terminals");
  QX_COMPUTED(Caveat);

  // The two approximate sources, matched exactly, say how far off the pin may be; any other needs none.
  base::wire::NullableText Caveat() const {
    if (PlacedBy == "locode") return "placed by its UN/LOCODE point (the locality, about a kilometre)";
    if (PlacedBy == "city") return "placed by its city's point, not the port";
    return std::nullopt;
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PortPin);
