#pragma once

#include <vector>

#include "host/composition/WalkCommand.h"

namespace editions {

// What the screen walk opens on the host's own surfaces, as the edition composes them: the Settings row
// and its categories, the account button and its menu. Each module's pages bring their own commands.
class EditionWalkCommands {
 public:
  static std::vector<host::WalkCommand> Create();
};

}  // namespace editions
