#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// The result of a linked service's last connectivity test.
enum class ServiceHealth : std::int32_t {
  Reachable = 0,
  Unreachable = 1,
  Untested = 2,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::ServiceHealth> {
  using E = modules::datafactory::ServiceHealth;
  static constexpr std::string_view TypeName = "ServiceHealth";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::Reachable, "Reachable"}, {E::Unreachable, "Unreachable"}, {E::Untested, "Untested"}};
};
