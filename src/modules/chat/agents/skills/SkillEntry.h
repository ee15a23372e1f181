#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modules::chat {

// Where a skill of the library comes from.
enum class SkillSource : std::uint8_t { Folder = 0, BuiltIn = 1 };

// One skill of the library: a skill folder, or a skill carried inside the program.
struct SkillEntry {
  std::string Name;
  std::string Description;
  SkillSource Source = SkillSource::Folder;
  // None for a built-in skill.
  std::optional<std::string> FolderPath;
  // Paths relative to the skill folder ("references/guide.md"), or a built-in skill's resource names.
  std::vector<std::string> Resources;
  std::vector<std::string> Scripts;
  bool ReadOnly = false;

  // "Built-in", or the name of the folder that holds the skill folder.
  std::string SourceLabel() const;
  bool HasScripts() const { return !Scripts.empty(); }

  bool operator==(const SkillEntry&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
