#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// One named tool the user may mount, with its risk label and whether it is on when nothing was chosen.
// Scoped marks the built-in write_file grant, which writes in staged folders only; ModuleId and
// ApprovalQuestion are set only for grants a module contributed.
struct ChatToolGrant {
  std::string Name;
  std::string Risk;
  bool DefaultEnabled = false;
  bool Scoped = false;
  std::optional<std::string> ModuleId;
  std::optional<std::string> ApprovalQuestion;

  bool operator==(const ChatToolGrant&) const = default;
  std::string ToString() const;
};

// A module that contributes tools, with one phrase saying what its tools reach.
struct ChatToolModule {
  std::string ModuleId;
  std::string Scope;

  bool operator==(const ChatToolModule&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
