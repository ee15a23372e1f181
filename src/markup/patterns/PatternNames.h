#pragma once

#include <string>
#include <string_view>

namespace markup {

class PatternNames {
 public:
  // The id without surrounding white space.
  static std::string CanonicalV2(std::string_view name);
};

}  // namespace markup
