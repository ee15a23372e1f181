#pragma once

#include <string>
#include <string_view>

namespace markup {

// The slug a main view's labels are keyed by: lower case, words joined by '-'.
class MainViewSlug {
 public:
  MainViewSlug() = delete;

  static std::string Of(std::string_view label);
};

}  // namespace markup
