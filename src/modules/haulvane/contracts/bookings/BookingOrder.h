#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// One order of a booking with its progress.
struct BookingOrder {
  QX_WIRE_RECORD(BookingOrder);
  QX_MEMBER(std::optional<haulvane::Order>, Order);
  QX_MEMBER(std::optional<Trip>, Current);
  QX_MEMBER(std::optional<ContainerStatus>, Status);               // none without a container record
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Numbers);  // entries may be empty
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BookingOrder);
