#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tirsane::gfx {

class Typeface;
namespace detail {
struct ShapedRun;
}

// Shaping is the main cost of a frame, and a frame mostly repeats the texts of the last one: shaped
// runs are kept per typeface and text, least recently used dropped first. Runs are size-independent,
// so one entry serves every size. Thread-safe.
class ShapedRunCache {
 public:
  struct Statistics {
    uint64_t Hits = 0;
    uint64_t Misses = 0;
    size_t Count = 0;
  };

  explicit ShapedRunCache(size_t capacity = 4096) : capacity_(capacity) {}
  // The one every text operation uses.
  static ShapedRunCache& Shared();

  std::shared_ptr<const detail::ShapedRun> Get(const Typeface& typeface, std::string_view text);

  size_t Capacity() const;
  // 0 keeps nothing: every request shapes again.
  void SetCapacity(size_t capacity);
  void Clear();
  Statistics Stats() const;

 private:
  struct Key {
    uint32_t TypefaceId;
    std::string Text;
  };
  struct KeyView {
    uint32_t TypefaceId;
    std::string_view Text;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const {
      return std::hash<std::string_view>()(k.Text) ^ (size_t{k.TypefaceId} * 0x9E3779B97F4A7C15ull);
    }
    size_t operator()(const Key& k) const { return (*this)(KeyView{k.TypefaceId, k.Text}); }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.TypefaceId, k.Text}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a).TypefaceId == View(b).TypefaceId && View(a).Text == View(b).Text;
    }
  };
  struct Entry {
    Key EntryKey;
    std::shared_ptr<const detail::ShapedRun> Run;
  };
  using Lru = std::list<Entry>;

  void TrimLocked();

  mutable std::mutex mutex_;
  size_t capacity_;
  Lru lru_;
  std::unordered_map<Key, Lru::iterator, Hash, Equal> index_;
  uint64_t hits_ = 0;
  uint64_t misses_ = 0;
};

}  // namespace tirsane::gfx
