/*
 * Derives a driver's remaining driving time from the day's trips and words the texts shown for
 * hours and for a refused deletion. The row overloads read what the row already holds and do not
 * recount its trips.
 */
#include "modules/haulvane/contracts/drivers/DriverRules.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"

namespace modules::haulvane {

namespace {

constexpr std::int64_t kTicksPerMinute = 600'000'000;
constexpr std::int64_t kDrivingMinutes = 660;

}  // namespace

std::int32_t DriverRules::MinutesLeft(std::span<const std::optional<Trip>> trips, base::DateOnly day) {
  std::int64_t driven = 0;
  // Each trip is cut to whole minutes before it is added: two trips of 90 seconds count 1 minute
  // each, 2 in all, not 3.
  for (const std::optional<Trip>& trip : trips)
    if (trip && trip->Date == day && trip->Start && trip->End && *trip->Start < *trip->End)
      driven += (trip->End->Ticks() - trip->Start->Ticks()) / kTicksPerMinute;
  // Trips totalling 700 minutes would leave -40, which becomes 0.
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, kDrivingMinutes - driven));
}

std::string DriverRules::HoursLeft(std::int32_t minutes) {
  return std::to_string(minutes / 60) + "h " + base::Format(minutes % 60, "00") + "m left";
}

std::string DriverRules::HoursLeft(const DriverRow* row) {
  base::ThrowIfNull(row, "row");
  return row->OffToday ? "off today" : HoursLeft(row->MinutesLeft);
}

std::string DriverRules::PrefillName(const base::wire::NullableText& first,
                                     const base::wire::NullableText& last) {
  // The inner trims keep stray blanks from the middle; the outer one removes the joining space
  // when a name is blank.
  return base::Trim(base::Trim(base::wire::TextOf(first)) + " " + base::Trim(base::wire::TextOf(last)));
}

std::optional<std::string> DriverRules::DeleteRefusal(const DriverRow* row) {
  base::ThrowIfNull(row, "row");
  // Every element counts, whatever its day or status; an absent list counts as zero.
  const std::size_t trips = row->Trips ? row->Trips->size() : 0;
  if (trips == 0) return std::nullopt;
  return TripsNameIt(static_cast<std::int32_t>(trips));
}

std::string DriverRules::TripsNameIt(std::int32_t count) {
  return std::to_string(count) + (count == 1 ? " trip names" : " trips name") +
         " this driver. A driver on a trip cannot be deleted.";
}

}  // namespace modules::haulvane
