#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One labelled fact about a selected map feature.
struct MapSelectionFact {
  QX_WIRE_RECORD(MapSelectionFact);
  QX_MEMBER(base::wire::NullableText, Label);
  QX_MEMBER(base::wire::NullableText, Value);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::MapSelectionFact);
