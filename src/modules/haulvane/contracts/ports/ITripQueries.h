#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/TripChoices.h"

namespace modules::haulvane {

// The order editor's trip reads: the trip choices of an order and the sentence that refuses adding a trip to
// it.
class ITripQueries {
 public:
  virtual ~ITripQueries() = default;
  virtual base::Task<std::optional<TripChoices>> ChoicesAsync(base::wire::NullableText orderRef,
                                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> RaiseRefusalAsync(
      base::wire::NullableText orderRef, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
