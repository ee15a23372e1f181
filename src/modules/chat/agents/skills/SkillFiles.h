#pragma once

#include <string>

#include "base/DateTime.h"
#include "modules/chat/agents/skills/SkillDraft.h"

namespace modules::chat {

// The file operations on one skill folder and its SKILL.md (UTF-8, written without a byte order mark).
// File-system failures reach the caller as they are.
class SkillFiles {
 public:
  // The draft of the folder's SKILL.md; a file without front matter is all body, under the folder's
  // own name.
  static SkillDraft Load(const std::string& folder);
  // Rewrites SKILL.md from the draft, keeping the front-matter lines the draft does not hold.
  static void Save(const std::string& folder, const SkillDraft& draft);
  // Creates "<root>/<name>" with a starter SKILL.md and gives its path. ArgumentException naming "name"
  // with the validator's reason for a refused name; IOException when the folder exists.
  static std::string Scaffold(const std::string& root, const std::string& name,
                              const std::string& description);
  // Moves the folder into ".trash" beside it as "<name>-yyyyMMddHHmmss" and gives the new path.
  static std::string Retire(const std::string& folder);
  static std::string Retire(const std::string& folder, const base::DateTime& utcNow);
  // The path without trailing "/" and "\\": a skill folder is named by its last component.
  static std::string WithoutTrailingSeparators(std::string path);
};

}  // namespace modules::chat
