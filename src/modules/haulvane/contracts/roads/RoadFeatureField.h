#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One labelled value of a road feature's card.
struct RoadFeatureField {
  QX_WIRE_RECORD(RoadFeatureField);
  QX_MEMBER(base::wire::NullableText, Label);
  QX_MEMBER(base::wire::NullableText, Value);
  QX_MEMBER(bool, Mono) = false;  // a code or identifier, shown in a monospaced face
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RoadFeatureField);
