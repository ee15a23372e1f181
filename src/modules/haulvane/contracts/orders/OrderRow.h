#pragma once

#include <cstdint>
#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/trips/TripRow.h"

namespace modules::haulvane {

// One row of the orders list with the install's counts, values, trips and container.
struct OrderRow {
  QX_WIRE_RECORD(OrderRow);
  QX_MEMBER(std::optional<haulvane::Order>, Order);
  QX_MEMBER(std::optional<OrganizationSummary>, Customer);  // none when Accounting does not know it
  QX_MEMBER(std::optional<haulvane::Lane>, Lane);           // none for spot work
  QX_MEMBER(std::int32_t, ChargeCount) = 0;
  QX_MEMBER(std::int32_t, PendingCount) = 0;
  QX_MEMBER(std::int32_t, TripCount) = 0;
  QX_MEMBER(base::Decimal, Value);
  QX_MEMBER(base::Decimal, NotYetInvoiced);
  QX_MEMBER(std::optional<Trip>, CurrentTrip);  // the trip under way or next
  QX_MEMBER(base::wire::RecordList<TripRow>, TripRows);
  QX_MEMBER(std::optional<ContainerStatus>, Status);  // none without a container record
  QX_MEMBER(base::wire::List<base::wire::NullableText>, ContainerNumbers);
  QX_COMPUTED(TripList);
  QX_COMPUTED(Numbers);

  // TripRows, or an empty list when there are none.
  base::wire::RecordList<TripRow> TripList() const {
    return TripRows ? TripRows : base::wire::EmptyList<std::optional<TripRow>>();
  }
  // ContainerNumbers, or an empty list when there are none.
  base::wire::List<base::wire::NullableText> Numbers() const {
    return ContainerNumbers ? ContainerNumbers : base::wire::EmptyList<base::wire::NullableText>();
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OrderRow);
