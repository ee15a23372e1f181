#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Income is charged to the customer, an expense paid to a payee; travels as its number.
QX_ENUM_STYLED(ChargeDirection, std::int32_t, base::EnumStyle<base::EnumOpen>, Income = 0, Expense = 1)

}  // namespace modules::haulvane
