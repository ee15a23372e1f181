#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Where a tariff stands; the install decides which moves it allows. Travels as its number.
QX_ENUM_STYLED(TariffStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Draft = 0, Active = 1,
               Superseded = 2, Archived = 3)

}  // namespace modules::haulvane
