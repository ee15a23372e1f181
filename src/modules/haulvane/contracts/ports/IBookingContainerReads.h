#pragma once

namespace modules::haulvane {

// Reads of bookings' container lines. Nothing in this program calls it yet, so it declares no operations; its
// relay client is registered all the same.
class IBookingContainerReads {
 public:
  virtual ~IBookingContainerReads() = default;
};

}  // namespace modules::haulvane
