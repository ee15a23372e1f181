/*
 * Declares the write side of orders, with separate entry points for raising an order and for
 * saving an edit. Both answer with the same optional result type, so a caller can handle their
 * outcomes with the same code.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/orders/OrderSave.h"
#include "modules/haulvane/contracts/orders/OrderSaved.h"

namespace modules::haulvane {

// Raising an order from a draft, saving an order edit and deleting an order.
class IOrderCommands {
 public:
  virtual ~IOrderCommands() = default;
  // Takes the order record itself, whereas SaveAsync takes a dedicated save record; the differing
  // types stop a draft from being sent down the edit path by mistake.
  virtual base::Task<std::optional<OrderSaved>> RaiseAsync(std::optional<Order> draft,
                                                           base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<OrderSaved>> SaveAsync(std::optional<OrderSave> save,
                                                          base::CancellationToken cancellation = {}) = 0;
  // The answer is nullable text instead of a saved record, so the result handling of the other two
  // calls does not fit here.
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
