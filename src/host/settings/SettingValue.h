#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace host {

// One setting value as the store keeps it: a switch, a whole number, a number with decimals or a text.
using SettingValue = std::variant<bool, std::int32_t, std::int64_t, double, std::string>;

// The value's text form: "True"/"False", decimal integers, the shortest round-trip form of a double,
// or the text itself.
std::string SettingValueText(const SettingValue& value);

}  // namespace host
