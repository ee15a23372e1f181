#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// The answer to confirming an appointment: the appointment, its container with the new status and the
// pull trip now set to the window (none when no open order's pull trip carries the container), or the
// install's refusal.
struct AppointmentConfirmed {
  QX_WIRE_RECORD(AppointmentConfirmed);
  QX_MEMBER(std::optional<haulvane::Appointment>, Appointment);
  QX_MEMBER(std::optional<haulvane::Container>, Container);
  QX_MEMBER(std::optional<haulvane::Trip>, Trip);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::AppointmentConfirmed);
