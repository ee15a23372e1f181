#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Whether an organization, or one of its roles, is in use; travels as its number.
QX_ENUM_STYLED(PartyStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Active = 0, Inactive = 1)

}  // namespace modules::accounting
