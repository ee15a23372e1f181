/*
 * Writes a cell as text for reading: the appointment and the missed note in full, each button as
 * present or null, and the three labels not at all.
 */
#include "modules/haulvane/screens/boards/AppointmentCell.h"

#include "base/RecordText.h"

namespace modules::haulvane {

std::string AppointmentCell::ToString() const {
  return base::RecordText("AppointmentCell")
      .Add("Filled", Filled ? Filled->ToString() : std::string("null"))
      .Add("Request", Request ? "Button" : "null")
      .Add("Confirm", Confirm ? "Button" : "null")
      .Add("Cancel", Cancel ? "Button" : "null")
      .Add("Move", Move ? "Button" : "null")
      .Add("Missed", Missed ? *Missed : std::string("null"))
      .Build();
}

}  // namespace modules::haulvane
