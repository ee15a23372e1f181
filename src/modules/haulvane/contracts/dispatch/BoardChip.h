#pragma once

#include <cstdint>

#include "base/EnumText.h"

namespace modules::haulvane {

// The filter chips above the dispatch board. The board keeps its chip to itself: no call carries it.
QX_ENUM_STYLED(BoardChip, std::int32_t, base::EnumStyle<base::EnumOpen>, All = 0, NoDriver = 1,
               PullFromTerminal = 2, DeliverToConsignee = 3, EmptyReturn = 4, RailHaulvane = 5)

}  // namespace modules::haulvane
