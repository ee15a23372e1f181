#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/TimeOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/appointments/AppointmentKind.h"
#include "modules/haulvane/contracts/appointments/AppointmentStatus.h"

namespace modules::haulvane {

// A two-hour slot at a terminal on one day, named by the time of day it starts.
struct Appointment {
  QX_WIRE_RECORD(Appointment);
  QX_MEMBER(base::wire::NullableText, Ref);
  QX_MEMBER(base::wire::NullableText, TerminalId);
  QX_MEMBER(base::DateOnly, Date);
  QX_MEMBER(base::TimeOnly, Window);
  QX_MEMBER(base::wire::NullableText, ContainerNum);
  QX_MEMBER(AppointmentKind, Kind) = AppointmentKind::ImportPickup;
  QX_MEMBER(AppointmentStatus, Status) = AppointmentStatus::Requested;
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_COMPUTED(End);
  QX_COMPUTED(Note);

  // Two hours after the window starts, wrapping past midnight.
  base::TimeOnly End() const;
  // "Empty return · confirmed".
  std::string Note() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Appointment);
