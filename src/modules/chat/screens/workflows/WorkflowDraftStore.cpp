#include "modules/chat/screens/workflows/WorkflowDraftStore.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"

namespace modules::chat {
namespace {

// A draft holds a workflow's steps as the canvas has them; the largest the editor handles stay far below.
constexpr std::uintmax_t kWorkflowDraftLimit = 64 * 1024 * 1024;

}  // namespace

std::optional<std::filesystem::path> WorkflowDraftStore::PathFor(const std::string& workflowId) const {
  // Ids are the store's (hexadecimal digits); anything else could reach outside the folder.
  const bool plain = !workflowId.empty() && workflowId.size() <= 64 &&
                     std::all_of(workflowId.begin(), workflowId.end(), [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              c == '-' || c == '_';
                     });
  if (!plain) return std::nullopt;
  return folder_ / (workflowId + ".json");
}

std::optional<std::string> WorkflowDraftStore::Load(const std::string& workflowId) const {
  const auto path = PathFor(workflowId);
  if (!path) return std::nullopt;
  // A folder, a device or a pipe in a draft's place is no draft: the stream would fail inside the
  // library, read for ever or until memory ran out.
  std::optional<std::string> text;
  try {
    text = base::Files::ReadSmallFile(*path, kWorkflowDraftLimit);
  } catch (const base::IOException&) {
    return std::nullopt;
  }
  if (!text || text->empty()) return std::nullopt;
  return text;
}

void WorkflowDraftStore::Keep(const std::string& workflowId, const std::string& snapshot,
                              const std::string& stored) const {
  if (snapshot == stored) {
    Forget(workflowId);
    return;
  }
  const auto path = PathFor(workflowId);
  if (!path) return;
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  std::filesystem::path temporary = *path;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return;
    file << snapshot;
    if (!file.flush()) return;
  }
  std::filesystem::rename(temporary, *path, ignored);
}

void WorkflowDraftStore::Forget(const std::string& workflowId) const {
  if (const auto path = PathFor(workflowId)) {
    std::error_code ignored;
    std::filesystem::remove(*path, ignored);
  }
}

}  // namespace modules::chat
