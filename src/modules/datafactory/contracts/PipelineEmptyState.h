#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Why a filtered pipeline list is empty.
enum class PipelineEmptyState : std::int32_t {
  None = 0,
  NoPipelines = 1,
  NoMatch = 2,
};

}  // namespace modules::datafactory

// Never sent; named for the text form of the records holding it.
template <>
struct base::wire::EnumText<modules::datafactory::PipelineEmptyState> {
  using E = modules::datafactory::PipelineEmptyState;
  static constexpr std::string_view TypeName = "PipelineEmptyState";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::None, "None"}, {E::NoPipelines, "NoPipelines"}, {E::NoMatch, "NoMatch"}};
};
