#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/haulvane/contracts/appointments/Appointment.h"

namespace tirsane {
class Button;
class Label;
}  // namespace tirsane

namespace modules::haulvane {

// One drawn cell of the appointment matrix: a filled slot (its appointment, buttons and three lines) or
// an open window (its request button). Absent parts are null.
struct AppointmentCell {
  std::optional<haulvane::Appointment> Filled;
  std::shared_ptr<tirsane::Button> Request;
  std::shared_ptr<tirsane::Button> Confirm;
  std::shared_ptr<tirsane::Button> Cancel;
  std::shared_ptr<tirsane::Button> Move;
  std::optional<std::string> Missed;
  std::shared_ptr<tirsane::Label> Number;
  std::shared_ptr<tirsane::Label> Note;
  std::shared_ptr<tirsane::Label> Reference;

  bool operator==(const AppointmentCell&) const = default;
  std::string ToString() const;
};

}  // namespace modules::haulvane
