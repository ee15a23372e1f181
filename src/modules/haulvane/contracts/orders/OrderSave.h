#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/trips/TripDraft.h"
#include "modules/haulvane/contracts/trips/TripEdit.h"

namespace modules::haulvane {

// What the order editor saves: the order with its charge lines and its trip changes. Without a trip
// store the three trip lists go empty.
struct OrderSave {
  QX_WIRE_RECORD(OrderSave);
  QX_MEMBER(std::optional<haulvane::Order>, Order);
  QX_MEMBER(base::wire::RecordList<ChargeLineInput>, Charges);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, RemovedTrips);  // references of stored trips
  QX_MEMBER(base::wire::RecordList<TripDraft>, RaisedTrips);            // new, without a reference yet
  QX_MEMBER(base::wire::RecordList<TripEdit>, EditedTrips);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OrderSave);
