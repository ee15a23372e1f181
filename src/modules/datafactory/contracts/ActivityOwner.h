#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Who made an activity: an agent, or a draft not yet reviewed.
enum class ActivityOwner : std::int32_t {
  Agent = 0,
  Draft = 1,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::ActivityOwner> {
  using E = modules::datafactory::ActivityOwner;
  static constexpr std::string_view TypeName = "ActivityOwner";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Agent, "Agent"}, {E::Draft, "Draft"}};
};
