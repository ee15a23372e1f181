#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// When a booking's charges fall due for invoicing: up front, as each order is completed, or once every
// order is delivered. Travels as its number.
QX_ENUM_STYLED(InvoiceWhen, std::int32_t, base::EnumStyle<base::EnumOpen>, UpFront = 0,
               OnEachOrderCompleted = 1, WhenAllOrdersDelivered = 2)

}  // namespace modules::haulvane
