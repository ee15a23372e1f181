#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace tirsane::markdown::detail {

// Storage for the block records of one parse, handed out a slab at a time: a document holds
// thousands of small blocks, and one allocation each (and one free each) was a large share of a
// parse. Blocks are never freed one by one; the slabs go when the last block made here is gone.
// Every record handed out holds a reference until it is given back, so a block a view keeps from an
// older parse keeps that parse's slabs, and nothing else.
class BlockArena {
 public:
  BlockArena() = default;
  BlockArena(const BlockArena&) = delete;
  BlockArena& operator=(const BlockArena&) = delete;

  void* Allocate(std::size_t bytes, std::size_t align);
  void Retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  // Deletes the arena with its last reference.
  void Release() noexcept;

 private:
  std::atomic<long> refs_{1};
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
  std::byte* at_ = nullptr;
  std::byte* end_ = nullptr;
  // Slabs grow from a page for short texts to a fixed size for long ones.
  std::size_t next_ = 4096;
};

// The allocator a block's shared pointer allocates its record and counts with. Copies count nothing:
// only what is allocated and not yet given back holds the arena.
template <typename T>
class BlockAllocator {
 public:
  using value_type = T;

  explicit BlockAllocator(BlockArena* arena) noexcept : arena_(arena) {}
  template <typename U>
  BlockAllocator(const BlockAllocator<U>& other) noexcept : arena_(other.arena_) {}

  T* allocate(std::size_t n) {
    T* p = static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T)));
    arena_->Retain();
    return p;
  }
  // The last thing done with the arena: it may go with this reference.
  void deallocate(T*, std::size_t) noexcept { arena_->Release(); }

  template <typename U>
  bool operator==(const BlockAllocator<U>& other) const noexcept {
    return arena_ == other.arena_;
  }

 private:
  template <typename U>
  friend class BlockAllocator;
  BlockArena* arena_;
};

}  // namespace tirsane::markdown::detail
