#pragma once

#include <string>
#include <string_view>

namespace markup {

// The list-and-blade view of list pages. Only its naming rule lives here so far.
class MainView {
 public:
  // The label in invariant lower case, its words (split at spaces) joined with "-":
  // "Assign  Driver" gives "assign-driver". Command identifiers and foot-action names come from it.
  static std::string Slug(std::string_view label);
};

}  // namespace markup
