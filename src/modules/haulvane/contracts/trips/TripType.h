#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What a trip does with its container; travels as its number.
QX_ENUM_STYLED(TripType, std::int32_t, base::EnumStyle<base::EnumOpen>, PullFromTerminal = 0,
               DeliverToConsignee = 1, EmptyReturn = 2, RailHaulvane = 3)

}  // namespace modules::haulvane
