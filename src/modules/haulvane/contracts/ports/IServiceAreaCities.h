/*
 * Declares abstract lookups that give the service-area screens cities, markets and counties as
 * record lists, and states as plain texts. Each call stands alone, and the searches take their
 * limit from the caller.
 */
#pragma once

#include <cstdint>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCounty.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMarket.h"

namespace modules::haulvane {

// The city directory of the service-area screens: cities by place identifiers, by search text and inside a
// box, markets, states and the counties of a state.
class IServiceAreaCities {
 public:
  virtual ~IServiceAreaCities() = default;
  // Takes a list of identifiers, so several cities can be resolved in one call.
  virtual base::Task<base::wire::RecordList<ServiceAreaCity>> FindAsync(
      base::wire::List<base::wire::NullableText> placeGeoids, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ServiceAreaCity>> SearchAsync(
      base::wire::NullableText text, std::int32_t limit, base::CancellationToken cancellation = {}) = 0;
  // The corners go in as south, west, north, east. All four are doubles, so swapped arguments
  // still compile and would describe a different box.
  virtual base::Task<base::wire::RecordList<ServiceAreaCity>> InBoxAsync(
      double south, double west, double north, double east, std::int32_t limit,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ServiceAreaMarket>> MarketsAsync(
      base::wire::NullableText text, std::int32_t limit, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::List<base::wire::NullableText>> StatesAsync(
      base::CancellationToken cancellation = {}) = 0;
  // The state is nullable text, the same type as the items StatesAsync lists.
  virtual base::Task<base::wire::RecordList<ServiceAreaCounty>> CountiesAsync(
      base::wire::NullableText state, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
