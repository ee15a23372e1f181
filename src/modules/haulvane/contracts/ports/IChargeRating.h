#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/charges/RatingInput.h"

namespace modules::haulvane {

// Pricing charge lines for a lane and a customer, for the charges tab of the commercial editors.
class IChargeRating {
 public:
  virtual ~IChargeRating() = default;
  virtual base::Task<base::wire::RecordList<RatedLine>> RateLinesAsync(
      base::wire::NullableText laneCode, base::wire::NullableText customerOrganizationId,
      base::wire::RecordList<RatingInput> lines, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
