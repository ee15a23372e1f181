#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Whose notebook it is: an agent's or the signed-in user's.
enum class NotebookOwner : std::int32_t {
  Agent = 0,
  Mine = 1,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::NotebookOwner> {
  using E = modules::datafactory::NotebookOwner;
  static constexpr std::string_view TypeName = "NotebookOwner";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Agent, "Agent"}, {E::Mine, "Mine"}};
};
