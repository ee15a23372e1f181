#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Whether an organization, or one of its roles, is in use; travels as its number.
enum class PartyStatus : std::int32_t { Active = 0, Inactive = 1 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::PartyStatus> {
  using E = modules::accounting::PartyStatus;
  static constexpr std::string_view TypeName = "PartyStatus";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Active, "Active"}, {E::Inactive, "Inactive"}};
};
