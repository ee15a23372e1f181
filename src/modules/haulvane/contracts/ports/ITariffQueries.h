#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/rates/TariffDirection.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"

namespace modules::haulvane {

// The reads behind the tariffs list and the tariff editor; the party choices depend on the tariff's
// direction.
class ITariffQueries {
 public:
  virtual ~ITariffQueries() = default;
  virtual base::Task<base::wire::RecordList<TariffRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> PartyChoicesAsync(
      TariffDirection direction, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Place>> MarketChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
