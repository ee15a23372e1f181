#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"

namespace modules::haulvane {

// The answer to requesting a slot: the requested appointment, or the install's refusal.
struct AppointmentRequested {
  QX_WIRE_RECORD(AppointmentRequested);
  QX_MEMBER(std::optional<haulvane::Appointment>, Appointment);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::AppointmentRequested);
