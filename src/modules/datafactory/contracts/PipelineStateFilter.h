#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// The state filter of the pipeline list.
enum class PipelineStateFilter : std::int32_t {
  All = 0,
  Enabled = 1,
  Failing = 2,
  Paused = 3,
};

}  // namespace modules::datafactory

// Never sent; named for the text form of the records holding it.
template <>
struct base::wire::EnumText<modules::datafactory::PipelineStateFilter> {
  using E = modules::datafactory::PipelineStateFilter;
  static constexpr std::string_view TypeName = "PipelineStateFilter";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::All, "All"}, {E::Enabled, "Enabled"}, {E::Failing, "Failing"}, {E::Paused, "Paused"}};
};
