#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which invoices the roster query returns; the install applies it. No filter shows void invoices.
QX_ENUM_STYLED(InvoiceFilter, std::int32_t, base::EnumStyle<base::EnumOpen>, All = 0, Draft = 1, Sent = 2,
               Overdue = 3, Paid = 4)

}  // namespace modules::accounting
