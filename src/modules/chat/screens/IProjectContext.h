#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// What a project's edit asks of the conversation panes: the scoped project (its memory, documents and
// default agent) read again and put on them. The panes' dressing provides it; the project dialog, which
// the panes open in turn, uses it, so neither names the other.
class IProjectContext {
 public:
  virtual ~IProjectContext() = default;
  virtual void ApplyProjectContext(const std::optional<std::string>& projectId) = 0;
};

}  // namespace modules::chat
