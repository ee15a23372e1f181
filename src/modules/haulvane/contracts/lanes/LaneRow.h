#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// One row of the lanes list: the lane with its terminals and port as far as they still resolve.
struct LaneRow {
  QX_WIRE_RECORD(LaneRow);
  QX_MEMBER(std::optional<haulvane::Lane>, Lane);
  QX_MEMBER(std::optional<Terminal>, Origin);       // none when unset or gone
  QX_MEMBER(std::optional<Terminal>, Destination);  // a facility lane's terminal
  QX_MEMBER(std::optional<Place>, Port);
  QX_MEMBER(std::int32_t, ActiveRates) = 0;
  QX_COMPUTED(OriginName);
  QX_COMPUTED(DestinationName);

  // The origin terminal's name; else "terminal gone" when the lane names one, "—" when it names none.
  // None for a row without a lane and without a named origin terminal: the lane's id is what it lacks.
  base::wire::NullableText OriginName() const;
  // A zone lane's reference, whatever the row holds; else the destination terminal's name, or
  // "terminal gone" (never "—": a facility lane always names its destination). None for a row without a
  // lane and without a named destination terminal: the lane's kind is what it lacks.
  base::wire::NullableText DestinationName() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LaneRow);
