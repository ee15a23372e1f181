/*
 * Answers a step count from memory while a workflow's document is unchanged, and otherwise parses
 * the document, with the lock released, and stores the new count over the old one for that id.
 */
#include "modules/chat/screens/workflows/WorkflowStepCounts.h"

#include <exception>
#include <functional>
#include <string_view>

#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/workflows/WorkflowJson.h"

namespace modules::chat {

// A kept count is used only when hash and length both match; Count stays 0 here until the caller
// fills it in.
WorkflowStepCounts::Kept WorkflowStepCounts::VersionOf(const WorkflowData& workflow) {
  // By the text itself: a copy written by another program at the same time is another version too.
  const std::string_view text = workflow.Document ? std::string_view(*workflow.Document) : std::string_view();
  return Kept{std::hash<std::string_view>{}(text), text.size(), 0};
}

std::int32_t WorkflowStepCounts::CountOf(const WorkflowData& workflow) {
  Kept version = VersionOf(workflow);
  const std::string id = workflow.Id.value_or("");
  {
    std::lock_guard lock(mutex_);
    if (const auto found = kept_.find(id); found != kept_.end() && found->second.Version == version.Version &&
                                           found->second.Length == version.Length)
      return found->second.Count;
    // Parsing runs outside the lock, so two threads that miss on one id may both parse it, each
    // adding to reads_; the last to finish writes the entry.
    ++reads_;
  }
  try {
    version.Count =
        static_cast<std::int32_t>(WorkflowJson::Deserialize(workflow.Document.value_or("")).Nodes.size());
  } catch (const std::exception&) {
    // A failed parse is kept as 0 too, so the same unreadable text is not parsed again.
    version.Count = 0;
  }
  std::lock_guard lock(mutex_);
  kept_[id] = version;
  return version.Count;
}

void WorkflowStepCounts::Remember(const WorkflowData& workflow, std::int32_t count) {
  Kept version = VersionOf(workflow);
  version.Count = count;
  std::lock_guard lock(mutex_);
  kept_[workflow.Id.value_or("")] = version;
}

std::size_t WorkflowStepCounts::Reads() const {
  std::lock_guard lock(mutex_);
  return reads_;
}

}  // namespace modules::chat
