#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "modules/chat/agents/skills/SkillDraft.h"
#include "modules/chat/formats/LocalChatFile.h"

namespace modules::chat {

// The file operations on one skill folder and its SKILL.md (UTF-8, written without a byte order mark).
// File-system failures reach the caller as they are.
class SkillFiles {
 public:
  // The most a skill's file (its SKILL.md or a resource) may hold: what a chat file may. A larger one
  // is not read at all (the library scans at every call); a scan reports it like a damaged file and
  // leaves it on disk.
  static constexpr std::uintmax_t MaxBytes = LocalChatFile::MaxBytes;

  // The file's text without a byte order mark. IOException, with the reason, when it is missing, not
  // a regular file, larger than MaxBytes or cannot be read.
  static std::string ReadText(const std::filesystem::path& file);
  // As ReadText, but nothing for any of those.
  static std::optional<std::string> TryReadText(const std::filesystem::path& file);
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
