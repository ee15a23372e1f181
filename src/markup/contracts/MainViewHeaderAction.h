#pragma once

#include <optional>
#include <string>

namespace markup {

// One button of a main view's header: the Primary create action or a list-wide action.
struct MainViewHeaderAction {
  std::string Label;
  std::optional<std::string> Glyph;  // an icon name as written, not looked up
  std::string Variant = "Secondary";

  bool operator==(const MainViewHeaderAction&) const = default;
  std::string ToString() const;
};

}  // namespace markup
