#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/TimeOnly.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/appointments/AppointmentConfirmed.h"
#include "modules/haulvane/contracts/appointments/AppointmentMoved.h"
#include "modules/haulvane/contracts/appointments/AppointmentRequested.h"

namespace modules::haulvane {

// Terminal appointments: requesting one for a container at a terminal in a window of a date, confirming,
// moving to another window of the same day and cancelling.
class IAppointmentCommands {
 public:
  virtual ~IAppointmentCommands() = default;
  virtual base::Task<std::optional<AppointmentRequested>> RequestAsync(
      base::wire::NullableText containerNum, base::wire::NullableText terminalId, base::DateOnly date,
      base::TimeOnly window, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<AppointmentConfirmed>> ConfirmAsync(
      base::wire::NullableText appointmentRef, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<AppointmentMoved>> MoveAsync(
      base::wire::NullableText appointmentRef, base::TimeOnly window,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> CancelAsync(base::wire::NullableText appointmentRef,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
