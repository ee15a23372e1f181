/*
 * Declares the two write actions on a dispatch trip as awaitable calls keyed by the trip's
 * reference. Their results have different types, so the answer to one cannot be mistaken for the
 * answer to the other.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/dispatch/TripCompleted.h"
#include "modules/haulvane/contracts/dispatch/TripTaken.h"

namespace modules::haulvane {

// The dispatch board's two actions: a driver takes a trip, a trip is completed.
class IDispatchCommands {
 public:
  virtual ~IDispatchCommands() = default;
  // Trip and driver are both plain nullable texts, so the order matters: trip first, then driver.
  // Swapped arguments would still compile.
  virtual base::Task<std::optional<TripTaken>> TakeAsync(base::wire::NullableText tripRef,
                                                         base::wire::NullableText driverId,
                                                         base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<TripCompleted>> CompleteAsync(
      base::wire::NullableText tripRef, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
