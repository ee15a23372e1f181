#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Which alerts the alert list shows: firing, acknowledged, or all of them.
enum class AlertFilter : std::int32_t {
  Firing = 0,
  Acknowledged = 1,
  All = 2,
};

}  // namespace modules::datafactory

// Never sent; named for the text form of the records holding it.
template <>
struct base::wire::EnumText<modules::datafactory::AlertFilter> {
  using E = modules::datafactory::AlertFilter;
  static constexpr std::string_view TypeName = "AlertFilter";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::Firing, "Firing"}, {E::Acknowledged, "Acknowledged"}, {E::All, "All"}};
};
