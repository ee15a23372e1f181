#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/trips/TripRow.h"

namespace modules::haulvane {

// One row of the dispatch board: an open order with its current trip (its first pending one).
struct BoardRow {
  QX_WIRE_RECORD(BoardRow);
  QX_MEMBER(std::optional<haulvane::Order>, Order);
  QX_MEMBER(std::optional<TripRow>, Current);  // the current trip with its end names and driver name
  QX_MEMBER(std::int32_t, TripCount) = 0;
  QX_MEMBER(std::optional<ContainerStatus>, Status);  // none without a container record
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Numbers);
  QX_MEMBER(base::wire::NullableText, Customer);    // the customer's name
  QX_MEMBER(base::wire::NullableText, DriverName);  // none while no driver has the trip
  QX_MEMBER(bool, Reefer) = false;                  // the move carries a genset
  QX_COMPUTED(Trip);
  QX_COMPUTED(Held);
  QX_COMPUTED(TripOf);
  QX_COMPUTED(DriverLine);

  // The current trip; written a second time beside "current". None without one.
  std::optional<haulvane::Trip> Trip() const { return Current ? Current->Trip : std::nullopt; }
  // The container is on a customs hold.
  bool Held() const { return Status == ContainerStatus::Held; }
  // "Trip 2 of 3"; none without a current trip.
  base::wire::NullableText TripOf() const;
  // "held — cannot dispatch" while held, whoever drives; else the driver's name, or "no driver".
  std::string DriverLine() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BoardRow);
