#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// The role an organization plays; a role's kind name starts its item of the archive rule.
enum class PartyRoleKind : std::int32_t { Customer = 0, Vendor = 1 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::PartyRoleKind> {
  using E = modules::accounting::PartyRoleKind;
  static constexpr std::string_view TypeName = "PartyRoleKind";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Customer, "Customer"}, {E::Vendor, "Vendor"}};
};
