#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace modules::chat {

// The designer's unsaved canvas of each stored workflow, one snapshot file a workflow in a folder of
// the chat data ("<id>.json"), so that neither opening another workflow nor closing the window loses
// steps the store would not take yet. Reading and writing failures are silent: a draft is a courtesy.
class WorkflowDraftStore {
 public:
  explicit WorkflowDraftStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }
  // The kept snapshot text, or none.
  std::optional<std::string> Load(const std::string& workflowId) const;
  // Keeps the canvas's snapshot, or forgets the draft when the canvas is what is stored.
  void Keep(const std::string& workflowId, const std::string& snapshot, const std::string& stored) const;
  void Forget(const std::string& workflowId) const;

 private:
  // None for an id that cannot name a file of this folder.
  std::optional<std::filesystem::path> PathFor(const std::string& workflowId) const;

  std::filesystem::path folder_;
};

}  // namespace modules::chat
