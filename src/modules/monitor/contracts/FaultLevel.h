#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::monitor {

// Ordered by severity: a level at or worse than another compares greater or equal. Open: the install
// may send numbers this application has no name for, and they pass through unchanged.
enum class FaultLevel : std::int32_t { Warning = 0, Error = 1, Critical = 2 };

}  // namespace modules::monitor

template <>
struct base::wire::EnumText<modules::monitor::FaultLevel> {
  static constexpr std::string_view TypeName = "FaultLevel";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<modules::monitor::FaultLevel> Names[] = {
      {modules::monitor::FaultLevel::Warning, "Warning"},
      {modules::monitor::FaultLevel::Error, "Error"},
      {modules::monitor::FaultLevel::Critical, "Critical"}};
};

namespace modules::monitor {

// "Warning", "Error", "Critical", or the digits of an unnamed level.
std::string FaultLevelName(FaultLevel level);

}  // namespace modules::monitor
