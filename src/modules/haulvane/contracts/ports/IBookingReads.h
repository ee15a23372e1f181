#pragma once

namespace modules::haulvane {

// Reads of bookings. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IBookingReads {
 public:
  virtual ~IBookingReads() = default;
};

}  // namespace modules::haulvane
