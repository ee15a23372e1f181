#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"

namespace modules::haulvane {

// The reads of the appointments board: the install's date and the board of one date.
class IAppointmentBoard {
 public:
  virtual ~IAppointmentBoard() = default;
  virtual base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<AppointmentBoard>> BoardAsync(
      base::DateOnly date, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
