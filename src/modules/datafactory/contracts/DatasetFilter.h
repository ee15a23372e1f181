#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Which datasets the dataset list shows, by freshness.
enum class DatasetFilter : std::int32_t {
  All = 0,
  Fresh = 1,
  Stale = 2,
};

}  // namespace modules::datafactory

// Never sent; named for the text form of the records holding it.
template <>
struct base::wire::EnumText<modules::datafactory::DatasetFilter> {
  using E = modules::datafactory::DatasetFilter;
  static constexpr std::string_view TypeName = "DatasetFilter";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::All, "All"}, {E::Fresh, "Fresh"}, {E::Stale, "Stale"}};
};
