#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// One saved chat as the workbench's sidebar lists it.
struct ChatSessionSummary {
  std::string Id;
  std::string Title;
  std::optional<std::string> ProjectId;

  bool operator==(const ChatSessionSummary&) const = default;
  std::string ToString() const {
    return "ChatSessionSummary { Id = " + Id + ", Title = " + Title +
           ", ProjectId = " + ProjectId.value_or("") + " }";
  }
};

}  // namespace modules::chat
