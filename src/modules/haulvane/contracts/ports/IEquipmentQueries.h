#pragma once

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/equipment/EquipmentRow.h"

namespace modules::haulvane {

// The equipment list and the install's date for the equipment editor.
class IEquipmentQueries {
 public:
  virtual ~IEquipmentQueries() = default;
  virtual base::Task<base::wire::RecordList<EquipmentRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
