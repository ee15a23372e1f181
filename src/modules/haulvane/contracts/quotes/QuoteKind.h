#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// A price sheet carries prices only, never container lines; travels as its number.
QX_ENUM_STYLED(QuoteKind, std::int32_t, base::EnumStyle<base::EnumOpen>, PriceSheet = 0, Quote = 1)

}  // namespace modules::haulvane
