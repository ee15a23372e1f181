#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// What a line of the live feed reports; the numbers order events at one instant.
// Never sent; named for the text form of the records holding it.
QX_ENUM_STYLED(LiveEventKind, std::int32_t, base::EnumStyle<base::EnumOpen>, RunStarted = 0, RunSucceeded = 1,
               RunFailed = 2, RunCancelled = 3, AlertRaised = 4)

}  // namespace modules::datafactory
