/*
 * Decides whether a driver may take a board row's current trip, and whether a row passes the
 * board's chip and search text. Refusal tries its rules in a fixed order and returns the first
 * sentence that applies: hold, reefer, insurance, trips per day, then hours. Matches tests the
 * chip first and the text only if the chip passes. The sentences with figures in them come from
 * small builders at the end.
 */
#include "modules/haulvane/contracts/dispatch/DispatchRules.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/ListFilter.h"
#include "modules/haulvane/contracts/drivers/DriverRules.h"

namespace modules::haulvane {

namespace {

constexpr std::int64_t kTicksPerWholeMinute = 600'000'000;

bool ChipPasses(BoardChip chip, const std::optional<Trip>& trip) {
  switch (chip) {
    case BoardChip::NoDriver:
      return trip && trip->NeedsDriver();
    case BoardChip::PullFromTerminal:
      return trip && trip->Type == TripType::PullFromTerminal;
    case BoardChip::DeliverToConsignee:
      return trip && trip->Type == TripType::DeliverToConsignee;
    case BoardChip::EmptyReturn:
      return trip && trip->Type == TripType::EmptyReturn;
    case BoardChip::RailHaulvane:
      return trip && trip->Type == TripType::RailHaulvane;
    case BoardChip::All:
      break;
  }
  // All, and any number without a case, lets the row through, even one without a trip.
  return true;
}

}  // namespace

std::optional<std::string> DispatchRules::Refusal(const BoardRow* row, const DutyRow* duty,
                                                  base::DateOnly today) {
  base::ThrowIfNull(row, "row");
  base::ThrowIfNull(duty, "duty");
  if (row->Held()) return "That container is on a customs hold \xE2\x80\x94 no driver may take the trip.";
  if (row->Reefer && !duty->Reefer()) return "No reefer endorsement; this move carries a genset.";
  const std::optional<Trip> trip = row->Trip();
  // Without a trip there is no day or time to test, so only the hold and reefer rules apply.
  if (!trip) return std::nullopt;
  // An undated trip counts as today's, here and for the driver's other trips below.
  const base::DateOnly day = trip->Date.value_or(today);
  const HaulvaneDriver* driver = duty->Driver && duty->Driver->Driver ? &*duty->Driver->Driver : nullptr;
  // Insurance that runs out on the day of the trip still covers it.
  if (driver && driver->Subcontracted && driver->InsuranceExpiry && *driver->InsuranceExpiry < day)
    return InsuranceRefusal(*driver->InsuranceExpiry);
  if (driver && driver->TripsPerDay) {
    std::int32_t open = 0;
    if (const auto& trips = duty->Driver->Trips)
      for (const std::optional<Trip>& other : *trips)
        if (other && other->Ref != trip->Ref && other->Status == TripStatus::Pending &&
            other->Date.value_or(today) == day)
          ++open;
    // The trip itself was not counted, so giving it again to its own driver does not use up a
    // place. With a limit of 4, three other pending trips that day pass and four are refused.
    if (open >= *driver->TripsPerDay) return CapacityRefusal(open);
  }
  // Hours are tested only for a trip whose end lies after its start.
  if (!trip->Start || !trip->End || !(*trip->End > *trip->Start)) return std::nullopt;
  // The division drops part minutes: 90 minutes and 30 seconds count as 90.
  const auto planned =
      static_cast<std::int32_t>((trip->End->Ticks() - trip->Start->Ticks()) / kTicksPerWholeMinute);
  // The trip is left out of the driver's day because planned already stands for it.
  std::vector<std::optional<Trip>> others;
  if (duty->Today)
    for (const std::optional<Trip>& other : *duty->Today)
      if (!other || other->Ref != trip->Ref) others.push_back(other);
  const std::int32_t left = DriverRules::MinutesLeft(others, today);
  // Equal is enough: 90 minutes left allow a trip of 90.
  if (left < planned) return HoursRefusal(left, planned);
  return std::nullopt;
}

bool DispatchRules::Matches(const BoardRow* row, BoardChip chip, std::string_view text) {
  base::ThrowIfNull(row, "row");
  const std::optional<Trip> trip = row->Trip();
  if (!ChipPasses(chip, trip)) return false;
  const ListFilter filter{std::string(text)};
  if (filter.MatchesAll()) return true;
  const std::string route = row->Current ? row->Current->Route() : std::string();
  const std::string_view ref = row->Order ? std::string_view(base::wire::TextOf(row->Order->Ref)) : "";
  if (filter.AnyContains(
          {ref, base::wire::TextOf(row->Customer), base::wire::TextOf(row->DriverName), route}))
    return true;
  // The numbers are tried one at a time, so the text must lie within a single number.
  if (row->Numbers)
    for (const base::wire::NullableText& number : *row->Numbers)
      if (filter.AnyContains({base::wire::TextOf(number)})) return true;
  return false;
}

// Splits at commas and middle dots and compares whole trimmed pieces: "Hazmat, reefer" matches by
// its second piece, "Reefer trailer" does not.
bool DispatchRules::HasReefer(std::string_view endorsements) {
  constexpr std::string_view middleDot = "\xC2\xB7";
  std::size_t start = 0;
  while (start <= endorsements.size()) {
    std::size_t end = start;
    std::size_t separator = 0;
    for (; end < endorsements.size(); ++end) {
      if (endorsements[end] == ',') {
        separator = 1;
        break;
      }
      // The middle dot takes two bytes in UTF-8, so its length is kept for stepping over it whole.
      if (endorsements.substr(end, middleDot.size()) == middleDot) {
        separator = middleDot.size();
        break;
      }
    }
    if (base::EqualsOrdinalIgnoreCase(base::Trim(endorsements.substr(start, end - start)), "Reefer"))
      return true;
    // No separator was found, so this was the last piece.
    if (separator == 0) break;
    start = end + separator;
  }
  return false;
}

std::string DispatchRules::CapacityRefusal(std::int32_t open) {
  return "At capacity \xE2\x80\x94 " + std::to_string(open) + " open trips on the run sheet.";
}

std::string DispatchRules::InsuranceRefusal(base::DateOnly expiry) {
  return "Insurance expired " + expiry.ToString("d MMM yyyy") +
         ". A subcontractor cannot be dispatched uninsured.";
}

std::string DispatchRules::HoursRefusal(std::int32_t minutesLeft, std::int32_t minutesPlanned) {
  // The minutes are padded to two digits: 125 planned minutes read "2h 05m."
  return DriverRules::HoursLeft(minutesLeft) + "; this trip plans " + std::to_string(minutesPlanned / 60) +
         "h " + base::Format(minutesPlanned % 60, "00") + "m.";
}

}  // namespace modules::haulvane
