/*
 * Derives a trip's computed values from its stored fields on each call.
 */
#include "modules/haulvane/contracts/trips/Trip.h"

#include "base/Text.h"

namespace modules::haulvane {

bool Trip::NeedsDriver() const {
  return Status == TripStatus::Pending && base::IsBlank(base::wire::TextOf(DriverId));
}

std::string Trip::Window() const {
  // A Start of 07:30 without an End shows just the dash.
  if (!Start || !End) return "\xE2\x80\x94";
  return Start->ToString("HH:mm") + "\xE2\x80\x93" + End->ToString("HH:mm");
}

}  // namespace modules::haulvane
