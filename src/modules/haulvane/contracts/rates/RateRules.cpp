/*
 * Sorts a rate's ends into yard and door and derives its service text, rank and editor status from
 * that. Status runs its checks in a fixed order, completeness, door to door, then duplicates, and
 * the first that applies gives the word. The duplicate search compares the ends by their keys and
 * the validity by days. No state is kept between calls.
 */
#include "modules/haulvane/contracts/rates/RateRules.h"

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"

namespace modules::haulvane {

namespace {

// Points into the rate's own optional, so the pointer is good only as long as that rate is.
const RateEndpoint* EndPointer(const std::optional<RateEndpoint>& end) {
  return end ? &*end : nullptr;
}

bool IsDoor(const std::optional<RateEndpoint>& end) {
  // Worked out by exclusion: a type number outside the enum's list counts as a door too, matching
  // EndKind's "SD".
  return end && end->Type != RateEndpointType::Port && end->Type != RateEndpointType::Terminal;
}

bool Settled(const std::optional<RateEndpoint>& end) {
  return end && end->Complete();
}

base::DateOnly FirstDayOf(const Rate& rate) {
  return rate.From.value_or(base::DateOnly());
}

base::DateOnly LastDayOf(const Rate& rate) {
  // An open end reaches the last day there is, so two open-ended rates always overlap.
  return rate.To.value_or(base::DateOnly::FromDayNumber(base::DateOnly::MaxDayNumber));
}

}  // namespace

std::string RateRules::EndKind(const RateEndpoint* end) {
  if (!end) return "\u2014";
  return end->Type == RateEndpointType::Port || end->Type == RateEndpointType::Terminal ? "CY" : "SD";
}

std::string RateRules::Service(const Rate& rate) {
  return EndKind(EndPointer(rate.Origin)) + "/" + EndKind(EndPointer(rate.Destination));
}

std::optional<std::int32_t> RateRules::Rank(const RateEndpoint* end) {
  if (!end) return std::nullopt;
  switch (end->Type) {
    case RateEndpointType::Site:
      return 1;
    case RateEndpointType::Terminal:
      return 2;
    case RateEndpointType::Port:
      return 3;
    case RateEndpointType::Zone:
      return 4;
    case RateEndpointType::City:
      return 6;
  }
  return std::nullopt;
}

std::optional<std::int32_t> RateRules::Rank(const Rate& rate) {
  if (IsDoor(rate.Origin) && !IsDoor(rate.Destination)) return Rank(EndPointer(rate.Origin));
  return Rank(EndPointer(rate.Destination));
}

std::string RateRules::Status(const Rate* rate, const base::wire::RecordList<Rate>& others) {
  base::ThrowIfNull(rate, "rate");
  if (!Settled(rate->Origin) || !Settled(rate->Destination)) return "Draft";
  if (IsDoorToDoor(*rate)) return "Blocked";
  // Only this step reads the list, so a null one throws just for rates that passed both checks
  // above.
  if (DuplicateOf(*rate, others)) return "Duplicate";
  return EndKind(EndPointer(rate->Origin)) + " / " + EndKind(EndPointer(rate->Destination));
}

std::string RateRules::ReturnLabel(const Rate& rate,
                                   const std::function<std::string(const RateEndpoint&)>& label) {
  if (!rate.Return) return "";
  const std::string& ref = base::wire::TextOf(rate.Return->Ref);
  switch (rate.Return->Type) {
    case RateReturnType::SameAsOrigin:
      return rate.Origin ? label(*rate.Origin) : "";
    case RateReturnType::Terminal:
      // The return holds no full end, only a type and a reference, so one is built here for the
      // label function.
      return ref.empty() ? "" : label(RateEndpoint{.Type = RateEndpointType::Terminal, .Ref = ref});
    case RateReturnType::Port:
      return ref.empty() ? "" : label(RateEndpoint{.Type = RateEndpointType::Port, .Ref = ref});
    case RateReturnType::None:
      break;
  }
  return "";
}

std::string RateRules::MoveType(const Rate& rate) {
  if (!rate.Origin || !rate.Destination) return "\u2014";
  return base::EnumToString(rate.Origin->Type) + " \u2192 " + base::EnumToString(rate.Destination->Type);
}

std::optional<RateEndpoint> RateRules::DoorEnd(const Rate& rate) {
  if (IsDoor(rate.Origin) && !IsDoor(rate.Destination)) return rate.Origin;
  return rate.Destination;
}

std::optional<Rate> RateRules::DuplicateOf(const Rate& rate, const base::wire::RecordList<Rate>& others) {
  if (!rate.Origin || !rate.Destination) return std::nullopt;
  base::ThrowIfNull(others, "others");
  const std::string id = base::Trim(base::wire::TextOf(rate.Id));
  const std::string& tariff = base::wire::TextOf(rate.TariffId);
  const std::string& code = base::wire::TextOf(rate.ChargeCode);
  // Keys are already trimmed and upper-cased, so "Joliet " and "JOLIET" in one state match by
  // plain comparison.
  const std::string origin = rate.Origin->Key();
  const std::string destination = rate.Destination->Key();
  for (const std::optional<Rate>& other : *others) {
    if (!other || base::wire::TextOf(other->Id) == id || base::wire::TextOf(other->TariffId) != tariff ||
        !base::EqualsOrdinalIgnoreCase(base::wire::TextOf(other->ChargeCode), code))
      continue;
    if (!other->Origin || other->Origin->Key() != origin) continue;
    if (!other->Destination || other->Destination->Key() != destination) continue;
    // Dates decide last: the same ends and charge code priced for a separate period are no
    // duplicate.
    if (DatesOverlap(&*other, &rate)) return other;
  }
  return std::nullopt;
}

bool RateRules::IsDoorToDoor(const Rate& rate) {
  return IsDoor(rate.Origin) && IsDoor(rate.Destination);
}

bool RateRules::DatesOverlap(const Rate* a, const Rate* b) {
  base::ThrowIfNull(a, "a");
  base::ThrowIfNull(b, "b");
  // Each interval must start no later than the other ends: 1 to 10 May meets 10 to 20 May on the
  // 10th, but not 11 to 20 May.
  return FirstDayOf(*a) <= LastDayOf(*b) && FirstDayOf(*b) <= LastDayOf(*a);
}

}  // namespace modules::haulvane
