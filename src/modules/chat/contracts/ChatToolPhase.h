#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// Where a narrated tool call stands.
QX_ENUM(ChatToolPhase, std::int32_t, Started = 0, Completed = 1, Failed = 2)

}  // namespace modules::chat
