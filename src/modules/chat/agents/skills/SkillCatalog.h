#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modules/chat/agents/skills/AgentSkill.h"
#include "modules/chat/agents/skills/SkillEntry.h"
#include "modules/chat/agents/skills/SkillIssue.h"

namespace modules::chat {

// Reads the skills library off disk: the built-in skills first, then each root in order; a name
// already taken shadows every later skill of that name. Nothing is kept between scans.
class SkillCatalog {
 public:
  static const std::vector<std::string>& ResourceExtensions();
  static const std::vector<std::string>& ScriptExtensions();

  static SkillScanResult Scan(std::span<const std::optional<std::string>> roots,
                              const std::vector<SkillEntry>* builtIns);
  // The folders one or two levels below `root` that hold a "SKILL.md", depth-first in pre-order.
  static std::vector<std::string> SkillFolders(const std::string& root);
  // Every folder below `folder`, down to `depth` levels, depth-first in pre-order.
  static std::vector<std::string> Descend(const std::string& folder, int depth);
  // Files of the skill folder and its immediate subfolders with one of `extensions`, as sorted paths
  // relative to the folder; with `skipOwnSkillFile` the folder's own SKILL.md is left out.
  static std::vector<std::string> Discover(const std::string& folder,
                                           const std::vector<std::string>& extensions, bool skipOwnSkillFile);
  static SkillEntry FromBuiltIn(const AgentSkill& skill, std::vector<std::string> resourceNames);
};

}  // namespace modules::chat
