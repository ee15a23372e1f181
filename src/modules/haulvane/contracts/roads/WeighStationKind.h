#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// A weigh-in-motion site or an enforcement station; travels as its number.
QX_ENUM_STYLED(WeighStationKind, std::int32_t, base::EnumStyle<base::EnumOpen>, WeighInMotion = 0,
               Enforcement = 1)

}  // namespace modules::haulvane
