#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/DateOnly.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// Hours of service, the drivers list's texts and the refusal to delete a driver named by trips.
class DriverRules {
 public:
  // Eleven hours of driving (660 minutes) less the whole minutes of each trip on `day` that has a start
  // before its end, whatever its status; never below 0. Null elements are passed over.
  static std::int32_t MinutesLeft(std::span<const std::optional<Trip>> trips, base::DateOnly day);
  // "2h 05m left".
  static std::string HoursLeft(std::int32_t minutes);
  // "off today" for a driver off today, else the hours left of the row's minutes. A null row is refused
  // naming "row".
  static std::string HoursLeft(const DriverRow* row);
  // The name proposed for a new organisation: both names trimmed, joined by a space, trimmed again.
  static std::string PrefillName(const base::wire::NullableText& first, const base::wire::NullableText& last);
  // Nothing when no trip names the driver, else TripsNameIt of their number. A null row is refused naming
  // "row".
  static std::optional<std::string> DeleteRefusal(const DriverRow* row);
  // "1 trip names this driver. …", "3 trips name this driver. …".
  static std::string TripsNameIt(std::int32_t count);
};

}  // namespace modules::haulvane
