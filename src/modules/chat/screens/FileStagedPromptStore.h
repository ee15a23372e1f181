#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace modules::chat {

// The prompts a user parked for later, in "staged-prompts.json": an indented JSON array of strings,
// UTF-8 without a byte order mark. Reading and writing failures are silent.
class FileStagedPromptStore {
 public:
  explicit FileStagedPromptStore(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  // Empty when the file is missing, unreadable or not an array of strings.
  std::vector<std::string> Load() const;
  void Save(const std::vector<std::string>& prompts) const;

 private:
  std::filesystem::path path_;
};

}  // namespace modules::chat
