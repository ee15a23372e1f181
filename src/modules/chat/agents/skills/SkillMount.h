#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace modules::chat {

// Which skill folders one agent sees: the "skills" folder of every folder linked to its project, the
// user's own skills folder, and the file skills it has ticked.
struct SkillMount {
  std::vector<std::string> ProjectRoots;
  std::optional<std::string> GlobalRoot;
  std::set<std::string> EnabledFileSkills;

  bool operator==(const SkillMount&) const = default;
};

}  // namespace modules::chat
