#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Whose notebook it is: an agent's or the signed-in user's.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(NotebookOwner, std::int32_t, base::EnumStyle<base::EnumOpen>, Agent = 0, Mine = 1)

}  // namespace modules::datafactory
