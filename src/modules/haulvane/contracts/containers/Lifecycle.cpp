/*
 * Answers which container statuses may follow which, from one fixed table. PersonMoves narrows the
 * answer of Next to the statuses a person may set, and both hand a held container to OutOfHold,
 * since its way out depends on the prior status. ByTrip stands apart from the table and maps a
 * trip type, and for an empty return its end, to a status.
 */
#include "modules/haulvane/contracts/containers/Lifecycle.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Exceptions.h"

namespace modules::haulvane {

namespace {

struct Transition {
  ContainerStatus From;
  std::vector<ContainerStatus> To;
};

// Held has no row, so callers must deal with it before they search; Returned has an empty one,
// which makes it final rather than unknown.
const std::vector<Transition>& Transitions() {
  using enum ContainerStatus;
  static const std::vector<Transition> table = {
      {OnVessel, {Available, Held}},    {Available, {ApptSet, Held}},
      {ApptSet, {OutGated, Held}},      {OutGated, {AtCustomer, Held}},
      {AtCustomer, {EmptyReady, Held}}, {EmptyReady, {Returned, PastReturnBy, Held}},
      {PastReturnBy, {Returned, Held}}, {Returned, {}},
  };
  return table;
}

constexpr std::array<ContainerStatus, 2> kPersonTargets = {ContainerStatus::Held, ContainerStatus::Available};

// A prior status of Held would lead back into the hold, so it is treated like none.
std::vector<ContainerStatus> OutOfHold(std::optional<ContainerStatus> prior) {
  return {prior && *prior != ContainerStatus::Held ? *prior : ContainerStatus::Available};
}

}  // namespace

std::vector<ContainerStatus> Lifecycle::Next(ContainerStatus status, std::optional<ContainerStatus> prior) {
  if (status == ContainerStatus::Held) return OutOfHold(prior);
  for (const Transition& row : Transitions())
    if (row.From == status) return row.To;
  throw base::KeyNotFoundException("The given key '" + std::to_string(static_cast<std::int32_t>(status)) +
                                   "' was not present in the dictionary.");
}

std::vector<ContainerStatus> Lifecycle::PersonMoves(ContainerStatus status,
                                                    std::optional<ContainerStatus> prior) {
  // Must come before the filter: a container held after OutGated goes back to OutGated, which
  // kPersonTargets would remove.
  if (status == ContainerStatus::Held) return OutOfHold(prior);
  std::vector<ContainerStatus> moves = Next(status, prior);
  // From ApptSet, {OutGated, Held} shrinks to {Held}.
  std::erase_if(moves, [](ContainerStatus next) {
    return std::find(kPersonTargets.begin(), kPersonTargets.end(), next) == kPersonTargets.end();
  });
  return moves;
}

ContainerStatus Lifecycle::ByTrip(TripType type, TripEndKind end) {
  using enum ContainerStatus;
  switch (type) {
    case TripType::PullFromTerminal:
      return OutGated;
    case TripType::DeliverToConsignee:
    case TripType::RailHaulvane:
      return AtCustomer;
    case TripType::EmptyReturn:
      // Only an empty return looks at the end: a yard leaves the empty still to be returned.
      return end == TripEndKind::Yard ? EmptyReady : Returned;
  }
  throw base::ArgumentOutOfRangeException("type");
}

}  // namespace modules::haulvane
