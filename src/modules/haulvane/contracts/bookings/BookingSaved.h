#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/Booking.h"

namespace modules::haulvane {

// The result of saving, moving or converting into a booking: the booking as stored, or the install's
// refusal.
struct BookingSaved {
  QX_WIRE_RECORD(BookingSaved);
  QX_MEMBER(std::optional<haulvane::Booking>, Booking);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  // A stored booking decides it, whatever the refusal holds.
  bool Stored() const { return Booking.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BookingSaved);
