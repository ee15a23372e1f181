#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// How recently a dataset was written against its expected cadence.
enum class Freshness : std::int32_t {
  Fresh = 0,
  Ageing = 1,
  Stale = 2,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::Freshness> {
  using E = modules::datafactory::Freshness;
  static constexpr std::string_view TypeName = "Freshness";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Fresh, "Fresh"}, {E::Ageing, "Ageing"}, {E::Stale, "Stale"}};
};
