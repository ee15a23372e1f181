#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// What the module may show: nothing (the edition read was not answered), a locked shell (the account
// is signed out or refused), or everything.
QX_ENUM(SessionMode, std::int32_t, NoEdition, Locked, Open)

}  // namespace modules::administration
