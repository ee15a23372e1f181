#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/YardUnitKind.h"

namespace modules::haulvane {

// A unit gated into a position of a yard.
struct YardPosition {
  QX_WIRE_RECORD(YardPosition);
  QX_MEMBER(base::wire::NullableText, YardId);
  QX_MEMBER(base::wire::NullableText, Position);  // as Yards::PositionId writes it
  QX_MEMBER(base::wire::NullableText, UnitNum);
  QX_MEMBER(YardUnitKind, Kind) = YardUnitKind::Container;
  QX_MEMBER(base::DateTimeOffset, GatedInAt);
  QX_COMPUTED(Id);

  // "Y1:A-03".
  std::string Id() const { return base::wire::TextOf(YardId) + ":" + base::wire::TextOf(Position); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::YardPosition);
