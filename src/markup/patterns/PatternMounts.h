#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "markup/patterns/MountContract.h"

namespace markup {

// The published contracts of the code mounts patterns may name ("view.filters"): what program code
// supplies in a code region. Built once, read from any thread.
class PatternMounts {
 public:
  using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  static MountContract Mount(std::string_view name, std::string_view description, Pairs inputs, Pairs outputs,
                             std::initializer_list<std::string_view> events);
  // The contract named exactly `name` (letter case significant), or null.
  static const MountContract* TryGet(std::string_view name);
  static std::span<const MountContract> All();
};

}  // namespace markup
