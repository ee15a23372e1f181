#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/drivers/DriverDraft.h"
#include "modules/haulvane/contracts/drivers/DriverSaved.h"
#include "modules/haulvane/contracts/drivers/HaulvaneDriver.h"

namespace modules::haulvane {

// Saving a driver draft, switching an organisation's driver off for today and back, and deleting a driver by
// its organisation.
class IDriverCommands {
 public:
  virtual ~IDriverCommands() = default;
  virtual base::Task<std::optional<DriverSaved>> SaveAsync(std::optional<DriverDraft> draft,
                                                           base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<HaulvaneDriver>> ToggleOffTodayAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText organizationId,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
