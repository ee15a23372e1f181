#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// The answer to moving an appointment to another window of its day: the moved appointment and the pull
// trip whose window follows it, or the install's refusal.
struct AppointmentMoved {
  QX_WIRE_RECORD(AppointmentMoved);
  QX_MEMBER(std::optional<haulvane::Appointment>, Appointment);
  QX_MEMBER(std::optional<haulvane::Trip>, Trip);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::AppointmentMoved);
