#pragma once

namespace modules::haulvane {

// Reads of terminal appointments. Nothing in this program calls it yet, so it declares no operations; its
// relay client is registered all the same.
class IAppointmentReads {
 public:
  virtual ~IAppointmentReads() = default;
};

}  // namespace modules::haulvane
