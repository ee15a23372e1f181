#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// How far a platform request got. NotServed is declared for the platform's vocabulary; no operation
// produces it.
QX_ENUM(PlatformReach, std::int32_t, Answered, Unreachable, Refused, SignedOut, Failed, NotServed)

}  // namespace modules::administration
