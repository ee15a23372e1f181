#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "modules/datafactory/contracts/DatasetSummary.h"

namespace modules::datafactory {

// Reads the install's datasets.
class IDatasetStoreReads {
 public:
  virtual ~IDatasetStoreReads() = default;
  virtual base::Task<base::wire::List<DatasetSummary>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<DatasetDetail>> DetailAsync(std::optional<std::string> id,
                                                               base::CancellationToken cancellation = {}) = 0;
  // The ids of the pipelines using it.
  virtual base::Task<base::wire::List<std::string>> UsedInAsync(
      std::optional<std::string> id, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
