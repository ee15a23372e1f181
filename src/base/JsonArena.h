#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

namespace base {

// The memory of one parsed document: a few large blocks filled front to back and released together, so
// a document costs a handful of allocations whatever its size and is freed without visiting its values.
// Released blocks wait for the next document, which then writes to pages that are already mapped: the
// last two small ones in the releasing thread's own slots, the rest in a process-wide pool.
class JsonArena {
 public:
  // An empty arena holding one reference.
  static JsonArena* Create();
  JsonArena(const JsonArena&) = delete;
  JsonArena& operator=(const JsonArena&) = delete;

  void AddRef() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  // The last reference returns the blocks to the pool.
  void Release() noexcept;

  // `bytes` of storage aligned for pointers, valid until the arena is released.
  void* Allocate(std::size_t bytes) {
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    if (static_cast<std::size_t>(limit_ - cursor_) < bytes) Grow(bytes);
    void* result = cursor_;
    cursor_ += bytes;
    return result;
  }
  // A writable copy of `text` followed by `padding` zero bytes.
  char* Copy(std::string_view text, std::size_t padding);
  // Sizes the next block for about `bytes` of further allocations.
  void Expect(std::size_t bytes) { nextSize_ = bytes; }
  // True when `p` points into one of the arena's blocks.
  bool Contains(const void* p) const noexcept;
  // Bytes held in blocks (for measurements).
  std::size_t Reserved() const noexcept;

  // Bytes of released blocks kept for reuse, at most.
  static constexpr std::size_t PoolLimit = std::size_t{512} << 20;

 private:
  struct Block {
    Block* Next;
    std::size_t Capacity;
    char* Data() { return reinterpret_cast<char*>(this + 1); }
  };
  static constexpr std::size_t kAlign = alignof(void*);

  JsonArena() = default;
  ~JsonArena() = default;
  void Grow(std::size_t bytes);
  static Block* Take(std::size_t capacity);
  static void Give(Block* block) noexcept;

  Block* blocks_ = nullptr;
  char* cursor_ = nullptr;
  char* limit_ = nullptr;
  std::size_t nextSize_ = std::size_t{64} << 10;
  std::atomic<std::size_t> refs_{1};
};

}  // namespace base
