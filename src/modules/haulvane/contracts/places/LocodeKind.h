#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// The kind filter of a UN/LOCODE search.
QX_ENUM_STYLED(LocodeKind, std::int32_t, base::EnumStyle<base::EnumOpen>, All = 0, Seaports = 1,
               RailTerminals = 2, InlandDepots = 3)

}  // namespace modules::haulvane
