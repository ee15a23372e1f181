#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// The role an organization plays; a role's kind name starts its item of the archive rule.
QX_ENUM_STYLED(PartyRoleKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Customer = 0, Vendor = 1)

}  // namespace modules::accounting
