#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/agents/AgentTool.h"
#include "base/BeneathDir.h"

namespace modules::chat {

// Lists, reads and (where the user turned a folder's Write toggle on) writes text files in the folders
// linked to a conversation and its project, and refuses every path outside them. Containment is decided
// on real paths: a symbolic link inside a linked folder that leads out of it is refused like "..". What
// was decided is what is opened: each call works from the linked folder's own descriptor and follows no
// link on the way (base::BeneathDir), so a folder swapped for a link meanwhile is refused, not followed.
// Temporaries of writes killed midway are removed and never listed.
class FolderToolset {
 public:
  static constexpr std::size_t ReadLimit = 262'144;

  // (path, writable) in the order the folders were linked.
  explicit FolderToolset(std::vector<std::pair<std::string, bool>> linkedFolders);

  // "list_files", "read_file", "write_file"; built on first request and kept.
  const std::vector<application::AgentTool>& Tools();
  // One of those three: a tool that is there only while a folder is linked.
  static bool Provides(std::string_view toolName);

  std::string ListFiles(const std::string& path) const;
  std::string ReadFile(const std::string& path) const;
  std::string WriteFile(const std::string& path, const std::string& text) const;

  // The absolute path to use; InvalidOperationException with the refusal sentence otherwise.
  std::string Resolve(const std::string& path, bool forWriting) const;
  // The path equals a root or lies below one (ordinal, "/" separated).
  static bool Inside(const std::string& absolutePath, const std::vector<std::string>& roots);

  const std::vector<std::pair<std::string, bool>>& Roots() const { return roots_; }

 private:
  struct Located;
  // The linked folder `path` resolves under, and the path below it.
  Located Locate(const std::string& path, bool forWriting) const;

  std::vector<std::pair<std::string, bool>> roots_;
  std::once_flag toolsBuilt_;
  std::vector<application::AgentTool> tools_;
};

struct FolderToolset::Located {
  base::BeneathDir Folder;
  std::filesystem::path Relative;
  std::string Absolute;
};

// Lists and reads the documents attached to a project, held in memory.
class DocumentToolset {
 public:
  explicit DocumentToolset(std::vector<std::pair<std::string, std::vector<std::uint8_t>>> documents);

  // "list_documents", "read_document".
  std::vector<application::AgentTool> Tools() const;
  std::string ListDocuments() const;
  std::string ReadDocument(const std::string& name) const;

 private:
  std::shared_ptr<const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>> documents_;
};

}  // namespace modules::chat
