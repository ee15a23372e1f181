/*
 * Declares the abstract writes on service-area rules. Additions and exclusions take a rule or city
 * records, removal takes a rule's id, and every operation answers with nullable text, so callers
 * can handle the outcomes in one way.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"

namespace modules::haulvane {

// Adding a rule, adding one or several cities, excluding a city and removing a rule.
class IServiceAreaCommands {
 public:
  virtual ~IServiceAreaCommands() = default;
  virtual base::Task<base::wire::NullableText> AddAsync(std::optional<ServiceAreaRule> rule,
                                                        base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> AddCityAsync(std::optional<ServiceAreaCity> city,
                                                            base::CancellationToken cancellation = {}) = 0;
  // Takes all picks in one call and answers with one text for the whole batch, so there is no
  // separate result per city.
  virtual base::Task<base::wire::NullableText> AddCitiesAsync(base::wire::RecordList<ServiceAreaCity> picks,
                                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> ExcludeCityAsync(
      std::optional<ServiceAreaCity> city, base::CancellationToken cancellation = {}) = 0;
  // Needs the id of a rule; a city picked on screen is not enough to name what to remove.
  virtual base::Task<base::wire::NullableText> RemoveAsync(base::wire::NullableText ruleId,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
