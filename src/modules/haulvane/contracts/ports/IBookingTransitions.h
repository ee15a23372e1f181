/*
 * Declares the status change of a booking apart from its saving and deleting, as one awaitable
 * call that answers with an optional saved record.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/bookings/BookingStatus.h"

namespace modules::haulvane {

// Moving a booking to another status.
class IBookingTransitions {
 public:
  virtual ~IBookingTransitions() = default;
  // Only the wanted status is passed, not the present one. An implementation whose rules depend on
  // the present status has to look it up from the reference.
  virtual base::Task<std::optional<BookingSaved>> TransitionAsync(
      base::wire::NullableText reference, BookingStatus target,
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
