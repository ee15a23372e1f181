#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Which kind of record owns a charge line; travels as its number.
QX_ENUM_STYLED(ChargeOwnerKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Quote = 0, Booking = 1,
               Order = 2)

}  // namespace modules::haulvane
