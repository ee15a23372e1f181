#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which parties a roster shows; the install applies it. All comes first here,
// unlike the ledger's AccountFilter.
QX_ENUM_STYLED(PartyShown, std::int32_t, base::EnumStyle<base::EnumOpen>, All = 0, Active = 1, Archived = 2)

}  // namespace modules::accounting
