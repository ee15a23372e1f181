#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// The area an attention item belongs to; All is the filter that keeps every item.
QX_ENUM_STYLED(AttentionKind, std::int32_t, base::EnumStyle<base::EnumOpen>, All = 0, Invoices = 1, Bills = 2,
               Reconcile = 3, Journal = 4)

}  // namespace modules::accounting
