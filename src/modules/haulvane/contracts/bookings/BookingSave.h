#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/bookings/BookingContainerLine.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"

namespace modules::haulvane {

// What the booking editor saves: the booking with all its container and charge lines, in the editor's
// order.
struct BookingSave {
  QX_WIRE_RECORD(BookingSave);
  QX_MEMBER(std::optional<haulvane::Booking>, Booking);
  QX_MEMBER(bool, Create) = false;  // a new booking
  QX_MEMBER(base::wire::RecordList<BookingContainerLine>, Containers);
  QX_MEMBER(base::wire::RecordList<ChargeLineInput>, Charges);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BookingSave);
