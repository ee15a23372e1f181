/*
 * Declares a pair of opposite actions on a city, each taking the city's view record and answering
 * with nullable text.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/CityView.h"

namespace modules::haulvane {

// Excluding a city and including it again.
class ICityCommands {
 public:
  virtual ~ICityCommands() = default;
  // Has the same signature as IncludeAsync, so swapping the two compiles without complaint. The
  // city is passed as an optional record, not as an id, so an implementation must handle an absent
  // one.
  virtual base::Task<base::wire::NullableText> ExcludeAsync(std::optional<CityView> city,
                                                            base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> IncludeAsync(std::optional<CityView> city,
                                                            base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
