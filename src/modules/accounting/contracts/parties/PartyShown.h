#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which parties a roster shows; the install applies it. All comes first here,
// unlike the ledger's AccountFilter.
enum class PartyShown : std::int32_t { All = 0, Active = 1, Archived = 2 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::PartyShown> {
  using E = modules::accounting::PartyShown;
  static constexpr std::string_view TypeName = "PartyShown";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::All, "All"}, {E::Active, "Active"}, {E::Archived, "Archived"}};
};
