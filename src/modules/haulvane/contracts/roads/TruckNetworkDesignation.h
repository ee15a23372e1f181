#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Which truck network a road segment belongs to; travels as its number.
QX_ENUM_STYLED(TruckNetworkDesignation, std::int32_t, base::EnumStyle<base::EnumOpen>, NationalNetwork = 0,
               StateReported = 1)

}  // namespace modules::haulvane
