#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Whether an organisation is in use; travels as its number.
QX_ENUM_STYLED(OrganizationStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Active = 0, Inactive = 1)

}  // namespace modules::haulvane
