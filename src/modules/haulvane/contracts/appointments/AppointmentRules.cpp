/*
 * Words the missed-appointment message from the window's end, not the start that is stored.
 */
#include "modules/haulvane/contracts/appointments/AppointmentRules.h"

namespace modules::haulvane {

std::string AppointmentRules::Missed(const Appointment& appointment) {
  return "Missed \xE2\x80\x94 no out-gate by " + appointment.End().ToString("HH:mm") + ".";
}

}  // namespace modules::haulvane
