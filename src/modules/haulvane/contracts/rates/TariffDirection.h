#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// A customer's tariff (income) or a vendor's (cost); travels as its number.
QX_ENUM_STYLED(TariffDirection, std::int32_t, base::EnumStyle<base::EnumOpen>, Income = 0, Cost = 1)

}  // namespace modules::haulvane
