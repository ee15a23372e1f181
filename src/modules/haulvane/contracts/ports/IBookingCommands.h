/*
 * Sets out the write side of bookings as an abstract port: a caller passes a save record or a
 * booking reference and awaits the task, and an implementing class does the work. The interface
 * holds no state and lays down no order between the two calls.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/BookingSave.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"

namespace modules::haulvane {

// Saving and deleting bookings.
class IBookingCommands {
 public:
  virtual ~IBookingCommands() = default;
  // Both the save and the answer are optional, so a caller has to test the awaited result before
  // reading it.
  virtual base::Task<std::optional<BookingSaved>> SaveAsync(std::optional<BookingSave> save,
                                                            base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
