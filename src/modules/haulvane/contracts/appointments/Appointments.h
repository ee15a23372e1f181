#pragma once

#include <string>

#include "base/TimeOnly.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/appointments/AppointmentKind.h"

namespace modules::haulvane {

// Labels and windows of the appointment board.
class Appointments {
 public:
  // "Import pickup", "Empty return"; any other number its digits.
  static std::string Label(AppointmentKind kind);
  // "08:00–10:00"; wraps past midnight ("23:00–01:00").
  static std::string WindowLabel(base::TimeOnly start);
  // The windows a terminal offers when the board names none for it: 06:00, 08:00, 10:00, 12:00, 14:00.
  // One shared list, built on first use.
  static const base::wire::List<base::TimeOnly>& DefaultWindows();
  // A window's end: two hours after its start, wrapping past midnight.
  static base::TimeOnly WindowEnd(base::TimeOnly start);
};

}  // namespace modules::haulvane
