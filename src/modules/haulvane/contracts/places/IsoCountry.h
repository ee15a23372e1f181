#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/ComposedLabel.h"

namespace modules::haulvane {

// One country of the ISO 3166 list.
struct IsoCountry {
  QX_WIRE_RECORD(IsoCountry);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_COMPUTED(ComposedLabel);

  // "US · United States"; an empty name still leaves the dot and its space.
  std::string ComposedLabel() const { return JoinLabel(Code, Name); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::IsoCountry);
