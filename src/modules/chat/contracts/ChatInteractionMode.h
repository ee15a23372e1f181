#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// How tool calls are approved: Manual asks before every call; Auto and Plan leave it to the panel's
// policy.
// Numbers that name no member pass unchanged.
QX_ENUM_STYLED(ChatInteractionMode, std::int32_t, base::EnumStyle<base::EnumOpen>, Manual = 0, Auto = 1,
               Plan = 2)

}  // namespace modules::chat
