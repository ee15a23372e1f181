#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace modules::chat {

// The workflow designer's undo and redo: snapshots of the graph's JSON text, oldest first. A run of
// edits that share a coalescing key is one step. A snapshot of a large workflow is tens of megabytes
// and an edit changes a few steps of it, so each is kept as pieces cut where the text itself says
// (the same text cuts the same way, and a change moves only the cuts near it), a piece shared by every
// snapshot holding it. The history is bounded by the bytes it holds as well as by its count: past
// either, the oldest snapshots go. Used from the main thread only.
class WorkflowHistory {
 public:
  static constexpr std::size_t MaxSnapshots = 100;
  // What the pieces and the lists of them may hold together; the current snapshot always stays.
  static constexpr std::size_t MaxBytes = std::size_t{128} << 20;

  // A snapshot cut into pieces, which any thread may do; the history then only looks the pieces up.
  struct Cut {
    std::string Text;
    // Where each piece ends, and its hash.
    std::vector<std::pair<std::size_t, std::uint64_t>> Pieces;
  };
  static Cut CutOf(std::string snapshot);
  // A snapshot as the pieces it is kept in: any thread may join them, and they stay while it does,
  // whatever the history drops meanwhile.
  using Parts = std::vector<std::shared_ptr<const std::string>>;
  static std::string Join(const Parts& parts);

  explicit WorkflowHistory(std::size_t maxBytes = MaxBytes);
  ~WorkflowHistory();
  WorkflowHistory(const WorkflowHistory&) = delete;
  WorkflowHistory& operator=(const WorkflowHistory&) = delete;

  // The snapshot at the index; empty while the history is empty.
  std::string Current() const;
  bool CanRedo() const;
  // What the snapshots hold: their pieces, each counted once, and the lists of them.
  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return entries_.size(); }
  // Changes whenever Current does: whether the canvas changed since, without comparing texts.
  std::uint64_t Revision() const { return revision_; }

  // The history restarts with this one snapshot.
  void Reset(std::string snapshot);
  // The state after an edit; drops whatever could have been redone. An empty key never coalesces.
  void Record(std::string snapshot, const std::string& key);
  void Record(const Cut& snapshot, const std::string& key);
  // The snapshot to restore, or nothing at either end.
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();
  // An undo or a redo whose snapshot is joined elsewhere (off the frame): its pieces, or nothing at that
  // end.
  std::optional<Parts> Step(bool redo);

 private:
  struct Piece {
    std::shared_ptr<const std::string> Text;
    std::uint64_t Hash = 0;
    std::size_t Uses = 0;
  };
  struct Key {
    std::string_view Text;
    std::uint64_t Hash = 0;
    bool operator==(const Key& other) const { return Text == other.Text; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.Hash); }
  };
  using Entry = std::vector<Piece*>;

  Entry Intern(const Cut& snapshot);
  void Release(Entry& entry);
  void DropOldest();
  std::string Whole(const Entry& entry) const;

  std::unordered_map<Key, std::unique_ptr<Piece>, KeyHash> pieces_;
  std::vector<Entry> entries_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  int index_ = -1;
  std::uint64_t revision_ = 0;
  // Empty once forgotten: the next edit then starts a new step.
  std::string lastKey_;
};

}  // namespace modules::chat
