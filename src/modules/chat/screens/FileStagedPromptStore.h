#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace application {
struct Landing;
}

namespace base {
class CancellationTokenSource;
}

namespace modules::chat {

// The prompts a user parked for later, in "staged-prompts.json": an indented JSON array of strings,
// UTF-8 without a byte order mark. Reading and writing failures are silent.
// Every pane of one chat folder holds the same store, so the file always has every pane's prompts,
// whichever pane saved last; a pane picks up another's change by Revision. The file is read on the pool
// (LoadThenLand) and what it holds lands on the frame; until then the shared list holds only what was
// staged meanwhile, which the landing puts after the file's prompts.
class FileStagedPromptStore {
 public:
  explicit FileStagedPromptStore(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  // Empty when the file is missing, unreadable or not an array of strings. Any thread: it reads the file.
  std::vector<std::string> Load() const;
  // Reads the file on the pool, once, unless it was read or saved over already; the landing's frame takes
  // its prompts and counts a revision.
  static void LoadThenLand(const std::shared_ptr<FileStagedPromptStore>& store, application::Landing landing);
  bool Loaded() const { return loaded_; }
  // The shared list: the file's prompts once landed, afterwards what the last Save gave. Never reads.
  const std::vector<std::string>& Prompts() const { return prompts_; }
  // Counts the saves, so a holder can tell whether its copy of Prompts is current.
  std::uint64_t Revision() const { return revision_; }
  void Save(const std::vector<std::string>& prompts);

 private:
  void Write() const;

  std::filesystem::path path_;
  std::vector<std::string> prompts_;
  bool loaded_ = false;
  std::shared_ptr<base::CancellationTokenSource> reading_;
  std::uint64_t revision_ = 0;
};

}  // namespace modules::chat
