#pragma once

#include <string>
#include <utility>
#include <vector>

#include "modules/chat/agents/skills/SkillFrontmatter.h"

namespace modules::chat {

// A skill as it is served to an agent: its front matter, its instructions and its named resources.
// Built-in skills are made in memory; folder skills are read from their SKILL.md and resource files.
struct AgentSkill {
  SkillFrontmatter Frontmatter;
  std::string Instructions;
  // (name, text) in the order the skill lists them.
  std::vector<std::pair<std::string, std::string>> Resources;

  const std::string& Name() const { return Frontmatter.Name; }
};

}  // namespace modules::chat
