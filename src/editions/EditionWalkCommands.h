#pragma once

#include <vector>

#include "host/composition/WalkCommand.h"

namespace editions {

// What the screen walk opens beyond each page's first view, as a user opens it: every settings
// category, every tab and every dialog or pane a page's own buttons open, in the order a user would
// come to them (a rename needs the workflow it renames).
class EditionWalkCommands {
 public:
  static std::vector<host::WalkCommand> Create();
};

}  // namespace editions
