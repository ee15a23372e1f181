#pragma once

#include <string>

namespace modules::chat {

// One runner as the runs page's health chips show it: its name, its status word and whether it answered.
struct ChatRunnerHealthRow {
  std::string DisplayName;
  std::string State;
  bool Up = false;

  bool operator==(const ChatRunnerHealthRow&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
