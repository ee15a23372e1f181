#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// The editable form of one skill: what the skills editor shows and hands back.
struct SkillDraft {
  std::string Name;
  std::string Description;
  std::optional<std::string> License;
  std::optional<std::string> Compatibility;
  std::string Body;

  bool operator==(const SkillDraft&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
