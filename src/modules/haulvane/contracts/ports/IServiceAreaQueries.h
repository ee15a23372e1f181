#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"

namespace modules::haulvane {

// The service-area listing, the preview of a rule before it is committed, the anchors and what the install
// can store and resolve.
class IServiceAreaQueries {
 public:
  virtual ~IServiceAreaQueries() = default;
  virtual base::Task<std::optional<ServiceAreaListing>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<ServiceAreaPreview>> PreviewAsync(
      std::optional<ServiceAreaRule> rule, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ServiceAreaAnchor>> AnchorsAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<ServiceAreaReach>> ReachAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
