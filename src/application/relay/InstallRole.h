#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/EnumText.h"

namespace application {

// The role an install operation needs of the signed-in user.
// Travels as its name.
QX_ENUM_STYLED(InstallRole, std::int32_t, base::EnumStyle<base::EnumWrittenAsNames>, None = 0, User = 1,
               Admin = 2)

}  // namespace application
