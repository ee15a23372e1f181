/*
 * Supplies the labels, default windows and window length that the appointment records and the
 * board share. WindowEnd alone holds the length, so changing it also changes WindowLabel,
 * Appointment::End and the missed message.
 */
#include "modules/haulvane/contracts/appointments/Appointments.h"

#include "base/EnumText.h"
#include "base/TimeSpan.h"

namespace modules::haulvane {

std::string Appointments::Label(AppointmentKind kind) {
  switch (kind) {
    case AppointmentKind::ImportPickup:
      return "Import pickup";
    case AppointmentKind::EmptyReturn:
      return "Empty return";
  }
  // Reached by numbers outside the two named kinds, which the open enumeration can carry.
  return base::EnumToString(kind);
}

std::string Appointments::WindowLabel(base::TimeOnly start) {
  return start.ToString("HH:mm") + "\xE2\x80\x93" + WindowEnd(start).ToString("HH:mm");
}

const base::wire::List<base::TimeOnly>& Appointments::DefaultWindows() {
  // The last default window, 14:00, ends at 16:00.
  static const base::wire::List<base::TimeOnly> windows =
      base::wire::MakeList<base::TimeOnly>({base::TimeOnly(6, 0), base::TimeOnly(8, 0), base::TimeOnly(10, 0),
                                            base::TimeOnly(12, 0), base::TimeOnly(14, 0)});
  return windows;
}

base::TimeOnly Appointments::WindowEnd(base::TimeOnly start) {
  return start.Add(base::TimeSpan::FromHours(2));
}

}  // namespace modules::haulvane
