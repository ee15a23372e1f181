#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/Alert.h"

namespace modules::datafactory {

// Reads every alert the install keeps, in its order.
class IAlertStoreReads {
 public:
  virtual ~IAlertStoreReads() = default;
  virtual base::Task<base::wire::List<Alert>> ListAsync(base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
