#pragma once

#include <vector>

#include "host/composition/WalkCommand.h"

namespace modules::chat {

// What the screen walk opens on the chat's pages beyond their first view, as a user opens it: every
// settings category, every tab and every dialog or pane a page's own buttons open, in the order a user
// would come to them (a rename needs the workflow it renames). The walk runs on a copy of the profile,
// so what these make goes with it.
class ChatWalkCommands {
 public:
  static std::vector<host::WalkCommand> Create();
};

}  // namespace modules::chat
