#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Where a quote stands; Converted once a booking was raised from it. Travels as its number.
QX_ENUM_STYLED(QuoteStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Draft = 0, Sent = 1, Accepted = 2,
               Expired = 3, Converted = 4)

}  // namespace modules::haulvane
