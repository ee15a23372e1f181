#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What a service-area rule names; travels as its number. Member names appear in rule ids.
QX_ENUM_STYLED(ServiceAreaRuleKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Market = 0, County = 1,
               Radius = 2, City = 3, Exclude = 4)

}  // namespace modules::haulvane
