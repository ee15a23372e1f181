#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/RateEndpoint.h"

namespace modules::haulvane {

// The service kinds of a rate's ends, its rank, the rate editor's status word and the search for a
// rate it would duplicate. Port and terminal ends are container yard ("CY"), zones, cities and sites
// store door ("SD").
class RateRules {
 public:
  // "CY", "SD", or "—" for no end.
  static std::string EndKind(const RateEndpoint* end);
  // "CY/SD": the kinds of the origin and the destination.
  static std::string Service(const Rate& rate);
  // Site 1, Terminal 2, Port 3, Zone 4, City 6; none for no end or a type outside these.
  static std::optional<std::int32_t> Rank(const RateEndpoint* end);
  // The rank of the door end; none without one.
  static std::optional<std::int32_t> Rank(const Rate& rate);
  // "Draft" while an end is missing or incomplete, "Blocked" door to door, "Duplicate" when another
  // rate covers the same ground, else the kinds as "CY / SD". A null rate is refused naming "rate".
  static std::string Status(const Rate* rate, const base::wire::RecordList<Rate>& others);
  // The label the caller gives the return's end: the origin for SameAsOrigin, a terminal or port end of
  // the return's reference; "" for no return, an empty reference, None or any other type, without asking
  // the label.
  static std::string ReturnLabel(const Rate& rate,
                                 const std::function<std::string(const RateEndpoint&)>& label);
  // "Port → Zone" by the ends' type names; "—" unless both are set.
  static std::string MoveType(const Rate& rate);
  // The origin when only it is a door, else the destination (none when that is missing).
  static std::optional<RateEndpoint> DoorEnd(const Rate& rate);
  // The first of `others` with another id (the rate's own trimmed), the same tariff, the same charge
  // code ignoring case, ends of the same keys and overlapping dates. None when the rate lacks an end;
  // otherwise a null list is refused naming "others". Null entries are passed over.
  static std::optional<Rate> DuplicateOf(const Rate& rate, const base::wire::RecordList<Rate>& others);
  // Both ends are doors.
  static bool IsDoorToDoor(const Rate& rate);
  // Whether the closed validity intervals meet, a missing day counting as the first or last there is.
  // Null rates are refused naming "a" and "b".
  static bool DatesOverlap(const Rate* a, const Rate* b);
};

}  // namespace modules::haulvane
