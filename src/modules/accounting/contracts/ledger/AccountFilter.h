#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which accounts the chart query returns; the install applies it. Active comes first here, unlike the
// parties' PartyShown.
enum class AccountFilter : std::int32_t { Active = 0, All = 1, Archived = 2 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::AccountFilter> {
  using E = modules::accounting::AccountFilter;
  static constexpr std::string_view TypeName = "AccountFilter";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Active, "Active"}, {E::All, "All"}, {E::Archived, "Archived"}};
};
