#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/orders/Order.h"

namespace modules::haulvane {

// The result of raising or saving an order: the order as stored, or the install's refusal.
struct OrderSaved {
  QX_WIRE_RECORD(OrderSaved);
  QX_MEMBER(std::optional<haulvane::Order>, Order);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  // A stored order decides it, whatever the refusal holds.
  bool Stored() const { return Order.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OrderSaved);
