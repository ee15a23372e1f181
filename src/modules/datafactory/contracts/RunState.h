#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Where a pipeline run stands.
enum class RunState : std::int32_t {
  Succeeded = 0,
  Running = 1,
  Failed = 2,
  Cancelled = 3,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::RunState> {
  using E = modules::datafactory::RunState;
  static constexpr std::string_view TypeName = "RunState";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Succeeded, "Succeeded"},
                                          {E::Running, "Running"},
                                          {E::Failed, "Failed"},
                                          {E::Cancelled, "Cancelled"}};
};
