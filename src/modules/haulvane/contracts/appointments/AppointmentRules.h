#pragma once

#include <string>

#include "modules/haulvane/contracts/appointments/Appointment.h"

namespace modules::haulvane {

// What the appointment board says of an appointment that was missed.
class AppointmentRules {
 public:
  // "Missed — no out-gate by 16:00." for a window starting at 14:00.
  static std::string Missed(const Appointment& appointment);
};

}  // namespace modules::haulvane
