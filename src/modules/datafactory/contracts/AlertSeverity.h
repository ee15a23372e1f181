#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// How bad an alert is.
enum class AlertSeverity : std::int32_t {
  Error = 0,
  Warning = 1,
  Info = 2,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::AlertSeverity> {
  using E = modules::datafactory::AlertSeverity;
  static constexpr std::string_view TypeName = "AlertSeverity";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Error, "Error"}, {E::Warning, "Warning"}, {E::Info, "Info"}};
};
