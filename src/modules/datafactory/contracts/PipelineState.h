#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Outcome of a pipeline's last run, or Running, or Paused.
enum class PipelineState : std::int32_t {
  Succeeded = 0,
  Running = 1,
  Failed = 2,
  Paused = 3,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::PipelineState> {
  using E = modules::datafactory::PipelineState;
  static constexpr std::string_view TypeName = "PipelineState";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::Succeeded, "Succeeded"}, {E::Running, "Running"}, {E::Failed, "Failed"}, {E::Paused, "Paused"}};
};
