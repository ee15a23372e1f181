#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// An organisation's Accounting roles: quotes and bookings are raised for a customer, a vendor is paid.
QX_ENUM_STYLED(OrganizationRole, std::int32_t, base::EnumStyle<base::EnumOpen>, Customer = 0, Vendor = 1)

}  // namespace modules::haulvane
