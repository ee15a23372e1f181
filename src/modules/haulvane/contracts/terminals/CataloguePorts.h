#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// The port filter of the terminal catalogue: only terminals at ports in the tenant's list, or all.
QX_ENUM_STYLED(CataloguePorts, std::int32_t, base::EnumStyle<base::EnumOpen>, InYourList = 0, All = 1)

}  // namespace modules::haulvane
