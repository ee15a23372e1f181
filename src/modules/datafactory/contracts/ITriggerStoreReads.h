#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/TriggerDetail.h"
#include "modules/datafactory/contracts/TriggerSummary.h"

namespace modules::datafactory {

// Reads the install's triggers.
class ITriggerStoreReads {
 public:
  virtual ~ITriggerStoreReads() = default;
  virtual base::Task<base::wire::List<TriggerSummary>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<TriggerDetail>> DetailAsync(std::optional<std::string> id,
                                                               base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
