#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateOnly.h"
#include "modules/haulvane/contracts/dispatch/BoardChip.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"

namespace modules::haulvane {

// Who may take the dispatch board's picked trip, and which rows the board's chips and search pass.
class DispatchRules {
 public:
  // The sentence that keeps the duty row's driver from the row's trip, or nothing. In order: a customs
  // hold; a reefer move without the endorsement; a subcontractor's insurance lapsed before the trip's
  // day; a full run sheet that day; too few hours of service left today. A row without a trip gets the
  // first two checks alone. `today` is the install's date. A null row or duty is refused naming it.
  static std::optional<std::string> Refusal(const BoardRow* row, const DutyRow* duty, base::DateOnly today);
  // The chip's test on the row's trip, then the trimmed search in the order reference, customer, driver,
  // route and container numbers, ignoring case. A row without a trip passes All (and chips the board
  // does not know) alone. A null row is refused naming "row".
  static bool Matches(const BoardRow* row, BoardChip chip, std::string_view text);
  // A piece of the list, split at "·" and ",", that is "Reefer" once trimmed, in any letter case.
  static bool HasReefer(std::string_view endorsements);
  // "At capacity — 3 open trips on the run sheet."
  static std::string CapacityRefusal(std::int32_t open);
  // "Insurance expired 3 Feb 2025. A subcontractor cannot be dispatched uninsured."
  static std::string InsuranceRefusal(base::DateOnly expiry);
  // "2h 00m left; this trip plans 2h 30m."
  static std::string HoursRefusal(std::int32_t minutesLeft, std::int32_t minutesPlanned);
};

}  // namespace modules::haulvane
