#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// The outcome of creating a skill: the new folder, or the sentence that says why there is none.
struct SkillCreation {
  std::optional<std::string> Folder;
  std::optional<std::string> Error;

  bool Created() const { return Folder.has_value(); }
  bool operator==(const SkillCreation&) const = default;
};

}  // namespace modules::chat
