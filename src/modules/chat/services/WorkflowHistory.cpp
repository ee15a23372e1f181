/*
 * Keeps undo and redo snapshots as lists of shared text pieces. CutOf splits a snapshot where its
 * content says, Intern finds or adds each piece in one map and counts its uses, and Release gives
 * the uses back and deletes pieces that reach zero. Record, Reset and Step move an index over the
 * entries, oldest first. Entries must be made by Intern and emptied by Release, or the use counts
 * and the byte total drift apart from what is held.
 */
#include "modules/chat/services/WorkflowHistory.h"

#include <array>
#include <utility>

namespace modules::chat {
namespace {

// Cuts fall where a rolling hash has its top 13 bits clear: about every 8 KB, never closer than 2 KB
// nor further than 64 KB apart. The top bits hang on the last 64 bytes, which in a snapshot always hold
// some step's own id or title; the low bits would hang on the last few, which repeat in every step and
// so would cut at the same spot of many steps, a cut then following from the one before.
constexpr std::size_t MinPiece = 2048;
constexpr std::size_t MaxPiece = 65536;
// Shifting right by 51 leaves the top 13 bits, which are all zero for about one value in 8192.
constexpr int CutShift = 64 - 13;

// One fixed pseudo-random number for each byte value. The seed is constant, so equal texts cut
// alike in each call, and the static is built once even when several threads cut at the same time.
const std::array<std::uint64_t, 256>& Gear() {
  static const std::array<std::uint64_t, 256> table = [] {
    std::array<std::uint64_t, 256> values{};
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    for (auto& value : values) {
      state += 0x9e3779b97f4a7c15ull;
      std::uint64_t z = state;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      value = z ^ (z >> 31);
    }
    return values;
  }();
  return table;
}

std::uint64_t HashOf(std::string_view text) {
  // FNV-1a: the map compares the text of pieces whose hashes meet.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  // The cast keeps bytes above 127 from being sign-extended into the upper bits of the hash.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return hash;
}

}  // namespace

WorkflowHistory::Cut WorkflowHistory::CutOf(std::string snapshot) {
  Cut cut;
  cut.Text = std::move(snapshot);
  const std::string_view text = cut.Text;
  const auto& gear = Gear();
  std::size_t start = 0;
  std::uint64_t rolling = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each step shifts older bytes up by one bit, so a byte has left the hash after 64 more. The
    // hash is not reset at a cut, which lets cuts fall back into the same places after a change.
    rolling = (rolling << 1) + gear[static_cast<unsigned char>(text[i])];
    const std::size_t length = i + 1 - start;
    if ((length >= MinPiece && (rolling >> CutShift) == 0) || length >= MaxPiece) {
      cut.Pieces.emplace_back(i + 1, HashOf(text.substr(start, length)));
      start = i + 1;
    }
  }
  // The tail becomes a last piece of whatever length is left. An empty text still gets one empty
  // piece, while a text ending right at a cut gets no extra one.
  if (start < text.size() || text.empty()) cut.Pieces.emplace_back(text.size(), HashOf(text.substr(start)));
  return cut;
}

WorkflowHistory::WorkflowHistory(std::size_t maxBytes) : maxBytes_(maxBytes) {}
WorkflowHistory::~WorkflowHistory() = default;

std::string WorkflowHistory::Current() const {
  return index_ < 0 ? std::string() : Whole(entries_[static_cast<std::size_t>(index_)]);
}

bool WorkflowHistory::CanRedo() const {
  return index_ >= 0 && index_ < static_cast<int>(entries_.size()) - 1;
}

void WorkflowHistory::Reset(std::string snapshot) {
  while (!entries_.empty()) {
    Release(entries_.back());
    entries_.pop_back();
  }
  entries_.push_back(Intern(CutOf(std::move(snapshot))));
  index_ = 0;
  ++revision_;
  lastKey_.clear();
}

void WorkflowHistory::Record(std::string snapshot, const std::string& key) {
  Record(CutOf(std::move(snapshot)), key);
}

void WorkflowHistory::Record(const Cut& snapshot, const std::string& key) {
  if (index_ < 0) {
    // Reset forgets the key, so a second edit with the same key starts a new step and the first
    // snapshot stays reachable by undo.
    Reset(snapshot.Text);
    return;
  }
  while (static_cast<int>(entries_.size()) > index_ + 1) {
    Release(entries_.back());
    entries_.pop_back();
  }
  // Interned before anything of the current entry is released, so pieces the two share never drop
  // to zero uses and need not be copied again.
  Entry entry = Intern(snapshot);
  Entry& current = entries_[static_cast<std::size_t>(index_)];
  // Equal texts cut into the same pieces.
  if (entry == current) {
    Release(entry);
    return;
  }
  ++revision_;
  // Replaces the current snapshot in place. After a base snapshot, edits keyed "a", "a", "b" leave
  // three entries: the base, the second "a" and "b".
  if (!key.empty() && key == lastKey_) {
    Release(current);
    current = std::move(entry);
  } else {
    entries_.push_back(std::move(entry));
    ++index_;
    while (entries_.size() > MaxSnapshots || (bytes_ > maxBytes_ && entries_.size() > 1)) DropOldest();
  }
  lastKey_ = key;
}

std::optional<std::string> WorkflowHistory::Undo() {
  if (!Step(false)) return std::nullopt;
  return Current();
}

std::optional<std::string> WorkflowHistory::Redo() {
  if (!Step(true)) return std::nullopt;
  return Current();
}

std::optional<WorkflowHistory::Parts> WorkflowHistory::Step(bool redo) {
  if (redo ? !CanRedo() : index_ <= 0) return std::nullopt;
  index_ += redo ? 1 : -1;
  ++revision_;
  // An edit after an undo or redo must not merge into the snapshot just restored, even if its key
  // matches the last one.
  lastKey_.clear();
  Parts parts;
  const Entry& entry = entries_[static_cast<std::size_t>(index_)];
  parts.reserve(entry.size());
  for (const Piece* piece : entry) parts.push_back(piece->Text);
  return parts;
}

std::string WorkflowHistory::Join(const Parts& parts) {
  std::size_t size = 0;
  for (const auto& part : parts) size += part->size();
  std::string text;
  text.reserve(size);
  for (const auto& part : parts) text += *part;
  return text;
}

WorkflowHistory::Entry WorkflowHistory::Intern(const Cut& snapshot) {
  Entry entry;
  entry.reserve(snapshot.Pieces.size());
  std::size_t start = 0;
  for (const auto& [end, hash] : snapshot.Pieces) {
    const std::string_view text = std::string_view(snapshot.Text).substr(start, end - start);
    start = end;
    auto found = pieces_.find(Key{text, hash});
    if (found == pieces_.end()) {
      auto piece = std::make_unique<Piece>(Piece{std::make_shared<const std::string>(text), hash, 0});
      bytes_ += piece->Text->size();
      // The stored key must view the piece's own string. The lookup key above views the caller's
      // snapshot, which may be gone while the piece lives on.
      const Key own{*piece->Text, hash};
      found = pieces_.emplace(own, std::move(piece)).first;
    }
    ++found->second->Uses;
    entry.push_back(found->second.get());
  }
  // Capacity is counted, not size, and Release subtracts it again, so an entry must not be resized
  // in between. Moving it keeps the capacity.
  bytes_ += entry.capacity() * sizeof(Piece*);
  return entry;
}

void WorkflowHistory::Release(Entry& entry) {
  bytes_ -= entry.capacity() * sizeof(Piece*);
  for (Piece* piece : entry) {
    // Uses counts occurrences, so a piece standing twice in one entry survives until its second
    // turn in this loop.
    if (--piece->Uses > 0) continue;
    bytes_ -= piece->Text->size();
    pieces_.erase(Key{*piece->Text, piece->Hash});
  }
  entry.clear();
  entry.shrink_to_fit();
}

void WorkflowHistory::DropOldest() {
  Release(entries_.front());
  entries_.erase(entries_.begin());
  // The entries have shifted down by one, so the index follows to stay on the same snapshot.
  --index_;
}

std::string WorkflowHistory::Whole(const Entry& entry) const {
  std::size_t size = 0;
  for (const Piece* piece : entry) size += piece->Text->size();
  std::string text;
  text.reserve(size);
  for (const Piece* piece : entry) text += *piece->Text;
  return text;
}

}  // namespace modules::chat
