#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// The kind of an environment, from the platform's type text; any text it does not name is Unknown.
QX_ENUM(EnvironmentType, std::int32_t, Dev, Stg, Uat, Prod, Unknown)

}  // namespace modules::administration
