#include "modules/chat/services/WorkflowHistory.h"

namespace modules::chat {

const std::string& WorkflowHistory::Current() const {
  static const std::string empty;
  return index_ < 0 ? empty : snapshots_[static_cast<std::size_t>(index_)];
}

bool WorkflowHistory::CanRedo() const {
  return index_ >= 0 && index_ < static_cast<int>(snapshots_.size()) - 1;
}

void WorkflowHistory::Reset(std::string snapshot) {
  snapshots_.clear();
  snapshots_.push_back(std::move(snapshot));
  index_ = 0;
  lastKey_.clear();
}

void WorkflowHistory::Record(std::string snapshot, const std::string& key) {
  if (index_ < 0) {
    Reset(std::move(snapshot));
    return;
  }
  snapshots_.resize(static_cast<std::size_t>(index_) + 1);
  if (snapshot == Current()) return;
  if (!key.empty() && key == lastKey_) {
    snapshots_[static_cast<std::size_t>(index_)] = std::move(snapshot);
  } else {
    snapshots_.push_back(std::move(snapshot));
    ++index_;
    if (snapshots_.size() > MaxSnapshots) {
      snapshots_.erase(snapshots_.begin());
      --index_;
    }
  }
  lastKey_ = key;
}

std::optional<std::string> WorkflowHistory::Undo() {
  if (index_ <= 0) return std::nullopt;
  --index_;
  lastKey_.clear();
  return Current();
}

std::optional<std::string> WorkflowHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  ++index_;
  lastKey_.clear();
  return Current();
}

}  // namespace modules::chat
