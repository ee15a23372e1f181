#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/equipment/EquipmentStatus.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"

namespace modules::haulvane {

// Saving an equipment unit, moving it to another status, taking it off hire and deleting it; units are named
// by their number.
class IEquipmentCommands {
 public:
  virtual ~IEquipmentCommands() = default;
  virtual base::Task<std::optional<EquipmentSaved>> SaveAsync(std::optional<EquipmentUnit> unit, bool create,
                                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<EquipmentSaved>> TransitionAsync(
      base::wire::NullableText num, EquipmentStatus to, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<EquipmentSaved>> OffHireAsync(
      base::wire::NullableText num, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> DeleteAsync(base::wire::NullableText num,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
