#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// Which edition the platform runs: a customer's install or the factory install.
QX_ENUM(AdministrationEdition, std::int32_t, Customer, Factory)

}  // namespace modules::administration
