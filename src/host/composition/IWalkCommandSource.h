#pragma once

#include <vector>

#include "host/composition/WalkCommand.h"

namespace host {

// A hosted module that tells the screen walk what its pages open beyond their first view (tabs,
// dialogs, panes), beside the pages that open them.
class IWalkCommandSource {
 public:
  virtual ~IWalkCommandSource() = default;
  // In the order a user would come to them on each page (a rename needs what it renames).
  virtual std::vector<WalkCommand> WalkCommands() const = 0;
};

}  // namespace host
