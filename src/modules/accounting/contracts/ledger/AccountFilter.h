#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which accounts the chart query returns; the install applies it. Active comes first here, unlike the
// parties' PartyShown.
QX_ENUM_STYLED(AccountFilter, std::int32_t, base::EnumStyle<base::EnumOpen>, Active = 0, All = 1,
               Archived = 2)

}  // namespace modules::accounting
