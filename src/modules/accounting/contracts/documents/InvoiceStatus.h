#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Where an invoice stands; travels as its number.
QX_ENUM_STYLED(InvoiceStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Draft = 0, Sent = 1, Paid = 2,
               Void = 3)

}  // namespace modules::accounting
