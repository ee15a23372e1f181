#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/LinkedServiceDetail.h"
#include "modules/datafactory/contracts/LinkedServiceSummary.h"

namespace modules::datafactory {

// Reads the install's linked services.
class ILinkedServiceStoreReads {
 public:
  virtual ~ILinkedServiceStoreReads() = default;
  virtual base::Task<base::wire::List<LinkedServiceSummary>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<LinkedServiceDetail>> DetailAsync(
      std::optional<std::string> id, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
