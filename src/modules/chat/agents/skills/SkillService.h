#pragma once

#include <string>
#include <vector>

#include "modules/chat/agents/skills/SkillCreation.h"
#include "modules/chat/agents/skills/SkillDraft.h"
#include "modules/chat/agents/skills/SkillEntry.h"
#include "modules/chat/agents/skills/SkillIssue.h"

namespace modules::chat {

// The skills library as the settings screens use it, over the user's skills folder: list, open,
// save, create and remove. Every Library call reads the disk again.
class SkillService {
 public:
  explicit SkillService(std::string root) : root_(std::move(root)) {}

  static const std::vector<std::string>& BuiltInResourceNames();

  const std::string& Root() const { return root_; }
  SkillScanResult Library() const;
  SkillDraft Open(const SkillEntry& entry) const;
  // False for a skill without a folder (a built-in one).
  bool Save(const SkillEntry& entry, const SkillDraft& draft) const;
  static std::string RemovalMessage(const SkillEntry& entry);
  bool Remove(const SkillEntry& entry) const;
  // A refused or taken name is reported in Error; file-system failures are raised.
  SkillCreation Create(const std::string& name, const std::string& description) const;

 private:
  std::string root_;
};

}  // namespace modules::chat
