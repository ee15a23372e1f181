/*
 * Finds a shaped run by typeface and text, or shapes and stores it. The list holds the entries,
 * most recently used first, and the index points into it; both change together under the mutex.
 */
#include "tirsane/gfx/ShapedRunCache.h"
#include "tirsane/gfx/FrameWork.h"

#include "tirsane/gfx/Typeface.h"
#include "tirsane/gfx/detail/ShapedRun.h"

namespace tirsane::gfx {

ShapedRunCache& ShapedRunCache::Shared() {
  // Not deleted, so code running at exit can still use it.
  static auto* instance = new ShapedRunCache();
  return *instance;
}

std::shared_ptr<const detail::ShapedRun> ShapedRunCache::Get(const Typeface& typeface,
                                                             std::string_view text) {
  KeyView view{typeface.UniqueId(), text};
  ++FrameWork::Counting().TextRuns;
  {
    std::lock_guard lock(mutex_);
    auto it = index_.find(view);
    if (it != index_.end()) {
      ++hits_;
      // Splicing moves the node without invalidating iterators, so the index stays correct.
      lru_.splice(lru_.begin(), lru_, it->second);
      return it->second->Run;
    }
    ++misses_;
  }
  ++FrameWork::Counting().Shaped;
  // Shape outside the lock; a racing thread may shape the same text, and the first insert wins.
  auto run = detail::ShapedRun::Shape(typeface, text);
  std::lock_guard lock(mutex_);
  // Read under this second lock, as the capacity may have changed during shaping.
  if (capacity_ == 0) return run;
  auto it = index_.find(view);
  if (it != index_.end()) return it->second->Run;
  // The key gets its own copy of the text, since the view refers to the caller's characters.
  lru_.push_front({Key{view.TypefaceId, std::string(text)}, run});
  index_.emplace(lru_.front().EntryKey, lru_.begin());
  TrimLocked();
  return run;
}

void ShapedRunCache::TrimLocked() {
  while (lru_.size() > capacity_) {
    // The index goes first, because its key is read from the list node.
    index_.erase(lru_.back().EntryKey);
    lru_.pop_back();
  }
}

size_t ShapedRunCache::Capacity() const {
  std::lock_guard lock(mutex_);
  return capacity_;
}

void ShapedRunCache::SetCapacity(size_t capacity) {
  std::lock_guard lock(mutex_);
  capacity_ = capacity;
  TrimLocked();
}

void ShapedRunCache::Clear() {
  std::lock_guard lock(mutex_);
  index_.clear();
  lru_.clear();
  hits_ = misses_ = 0;
}

ShapedRunCache::Statistics ShapedRunCache::Stats() const {
  std::lock_guard lock(mutex_);
  return {hits_, misses_, lru_.size()};
}

}  // namespace tirsane::gfx
