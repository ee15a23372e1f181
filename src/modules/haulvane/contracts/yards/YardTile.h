#pragma once

#include <cstdint>
#include <optional>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/YardDot.h"

namespace modules::haulvane {

// One position as the yard board draws it.
struct YardTile {
  QX_WIRE_RECORD(YardTile);
  QX_MEMBER(base::wire::NullableText, Position);
  QX_MEMBER(base::wire::NullableText, Unit);  // none while the position is open
  QX_MEMBER(base::wire::NullableText, Detail);
  QX_MEMBER(YardDot, Dot) = YardDot::Pass;
  QX_MEMBER(std::optional<base::DateTimeOffset>, GatedInAt);
  QX_MEMBER(std::optional<std::int32_t>, DaysInPosition);
  QX_COMPUTED(Open);

  // An empty unit number still occupies the position.
  bool Open() const { return !Unit.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::YardTile);
