/*
 * Derives an appointment's end and note from its stored members through the Appointments helpers.
 */
#include "modules/haulvane/contracts/appointments/Appointment.h"

#include "base/EnumText.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/appointments/Appointments.h"

namespace modules::haulvane {

base::TimeOnly Appointment::End() const {
  return Appointments::WindowEnd(Window);
}

std::string Appointment::Note() const {
  // The escaped bytes are the UTF-8 middle dot.
  return Appointments::Label(Kind) + " \xC2\xB7 " + base::ToLowerInvariant(base::EnumToString(Status));
}

}  // namespace modules::haulvane
