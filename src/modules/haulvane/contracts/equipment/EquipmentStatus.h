#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Where a chassis or generator set stands with its pool; travels as its number.
QX_ENUM_STYLED(EquipmentStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, OnHire = 0, OffHireDue = 1,
               InShop = 2, Idle = 3)

}  // namespace modules::haulvane
