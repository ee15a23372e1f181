#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// What starts a trigger's pipelines.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(TriggerKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Schedule = 0, Tumbling = 1,
               ChangeFeed = 2, Manual = 3, BlobCreated = 4, FileArrived = 5)

}  // namespace modules::datafactory
