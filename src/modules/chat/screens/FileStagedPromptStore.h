#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace modules::chat {

// The prompts a user parked for later, in "staged-prompts.json": an indented JSON array of strings,
// UTF-8 without a byte order mark. Reading and writing failures are silent.
// Every pane of one chat folder holds the same store, so the file always has every pane's prompts,
// whichever pane saved last; a pane picks up another's change by Revision.
class FileStagedPromptStore {
 public:
  explicit FileStagedPromptStore(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  // Empty when the file is missing, unreadable or not an array of strings.
  std::vector<std::string> Load() const;
  // The shared list: the file's prompts at the first call, afterwards what the last Save gave.
  const std::vector<std::string>& Prompts();
  // Counts the saves, so a holder can tell whether its copy of Prompts is current.
  std::uint64_t Revision() const { return revision_; }
  void Save(const std::vector<std::string>& prompts);

 private:
  std::filesystem::path path_;
  std::optional<std::vector<std::string>> prompts_;
  std::uint64_t revision_ = 0;
};

}  // namespace modules::chat
