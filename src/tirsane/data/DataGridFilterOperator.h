#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/EnumText.h"

namespace tirsane {

// How a column filter's text is matched against a cell, case ignored.
QX_ENUM(DataGridFilterOperator, std::int32_t, Contains = 0, StartsWith = 1, EndsWith = 2, Equals = 3,
        NotContains = 4)

// The operators as the filter popup lists them, in operator order.
inline constexpr std::array<std::string_view, 5> kDataGridFilterOperatorLabels{
    "Contains", "Starts with", "Ends with", "Equals", "Not contains"};

std::string_view ToString(DataGridFilterOperator value);

}  // namespace tirsane
