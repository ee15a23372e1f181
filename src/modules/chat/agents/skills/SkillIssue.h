#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/chat/agents/skills/SkillEntry.h"

namespace modules::chat {

enum class SkillIssueKind : std::uint8_t {
  // Its SKILL.md is refused.
  Invalid = 0,
  // A skill of the same name has precedence.
  Shadowed = 1,
};

// A skill folder the library refused, and why.
struct SkillIssue {
  std::string FolderPath;
  SkillIssueKind Kind = SkillIssueKind::Invalid;
  std::string Message;

  bool operator==(const SkillIssue&) const = default;
  std::string ToString() const;
};

// The library as one scan found it: skills in precedence order, issues in the order met.
struct SkillScanResult {
  std::vector<SkillEntry> Skills;
  std::vector<SkillIssue> Issues;

  bool operator==(const SkillScanResult&) const = default;
};

}  // namespace modules::chat
