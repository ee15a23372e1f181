#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Where a container is in its lifecycle, from the ship to the empty's return; travels as its number.
QX_ENUM_STYLED(ContainerStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, OnVessel = 0, Available = 1,
               ApptSet = 2, OutGated = 3, AtCustomer = 4, EmptyReady = 5, PastReturnBy = 6, Returned = 7,
               Held = 8)

}  // namespace modules::haulvane
