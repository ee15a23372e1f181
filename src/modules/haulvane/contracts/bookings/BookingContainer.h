#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A stored container line of a booking, with the container number once it is advised.
struct BookingContainer {
  QX_WIRE_RECORD(BookingContainer);
  QX_MEMBER(base::wire::NullableText, BookingRef);
  QX_MEMBER(std::int32_t, Seq) = 0;
  QX_MEMBER(base::wire::NullableText, Size);
  QX_MEMBER(base::wire::NullableText, Number,
            WhenMissing(std::string())) = std::string();  // empty: to advise
  QX_MEMBER(base::wire::NullableText, LineId);
  QX_COMPUTED(Id);
  QX_COMPUTED(Numbered);

  // The stored line id whenever there is one, even an empty one; else "B-9:3". Orders name the lines
  // they move by it.
  std::string Id() const {
    return LineId ? *LineId : base::wire::TextOf(BookingRef) + ":" + std::to_string(Seq);
  }
  // A number is advised; none counts as empty.
  bool Numbered() const { return !base::wire::TextOf(Number).empty(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BookingContainer);
