#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/ZonePickRow.h"

namespace modules::haulvane {

// The city listing, and the pick rows of a zone on a date.
class ICityQueries {
 public:
  virtual ~ICityQueries() = default;
  virtual base::Task<std::optional<CityListing>> ListAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ZonePickRow>> PickRowsAsync(
      base::wire::NullableText zoneId, base::DateOnly date, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
