#include "base/JsonArena.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace base {
namespace {

struct Pool {
  std::mutex Mutex;
  std::vector<void*> Blocks;  // released blocks, any size
  std::size_t Bytes = 0;
};

// Few blocks, so finding one stays cheap.
constexpr std::size_t kPoolBlocks = 32;

Pool& ThePool() {
  static Pool* pool = new Pool();  // never destroyed: arenas may be released during exit
  return *pool;
}

// Sanitized builds free every block, so a view kept past its document is reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kPoolLimit = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kPoolLimit = 0;
#else
constexpr std::size_t kPoolLimit = JsonArena::PoolLimit;
#endif
#else
constexpr std::size_t kPoolLimit = JsonArena::PoolLimit;
#endif

// Each thread keeps the last few small blocks it released: a thread that parses one small document after
// another (a caller awaiting reply after reply) then takes no lock for them, where the process-wide pool
// would make every parse on every thread meet on its lock twice.
constexpr std::size_t kThreadBlocks = 2;
constexpr std::size_t kThreadBlockLimit = std::size_t{256} << 10;

struct ThreadBlocks {
  void* Blocks[kThreadBlocks] = {};
};

// Freed when their thread ends, through a thread-specific key: a thread_local with a destructor would
// register it on the thread's first parse, and that registration waits for the dynamic loader's lock,
// which a library loading meanwhile on another thread holds for milliseconds.
pthread_key_t ThreadBlocksKey() {
  static const pthread_key_t key = [] {
    pthread_key_t made;
    pthread_key_create(&made, [](void* blocks) {
      for (void* block : static_cast<ThreadBlocks*>(blocks)->Blocks) ::operator delete(block);
      delete static_cast<ThreadBlocks*>(blocks);
    });
    return made;
  }();
  return key;
}

// This thread's blocks, made on first use; null when there is no room for them.
ThreadBlocks* ThisThreadsBlocks() noexcept {
  thread_local ThreadBlocks* blocks = nullptr;
  if (!blocks) {
    blocks = new (std::nothrow) ThreadBlocks();
    if (blocks && pthread_setspecific(ThreadBlocksKey(), blocks) != 0) {
      delete blocks;
      blocks = nullptr;
    }
  }
  return blocks;
}

}  // namespace

JsonArena* JsonArena::Create() {
  return new JsonArena();
}

void JsonArena::Release() noexcept {
  if (refs_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  for (Block* block = blocks_; block;) {
    Block* next = block->Next;
    Give(block);
    block = next;
  }
  delete this;
}

char* JsonArena::Copy(std::string_view text, std::size_t padding) {
  auto* data = static_cast<char*>(Allocate(text.size() + padding));
  if (!text.empty()) std::memcpy(data, text.data(), text.size());
  std::memset(data + text.size(), 0, padding);
  return data;
}

void JsonArena::Grow(std::size_t bytes) {
  Block* block = Take(std::max(bytes, nextSize_));
  block->Next = blocks_;
  blocks_ = block;
  cursor_ = block->Data();
  limit_ = cursor_ + block->Capacity;
  // Each block doubles the last, so a document of any size needs few of them.
  nextSize_ = std::min(block->Capacity * 2, std::size_t{64} << 20);
}

bool JsonArena::Contains(const void* p) const noexcept {
  const auto* byte = static_cast<const char*>(p);
  for (Block* block = blocks_; block; block = block->Next)
    if (byte >= block->Data() && byte < block->Data() + block->Capacity) return true;
  return false;
}

std::size_t JsonArena::Reserved() const noexcept {
  std::size_t bytes = 0;
  for (Block* block = blocks_; block; block = block->Next) bytes += block->Capacity + sizeof(Block);
  return bytes;
}

// The smallest pooled block that fits without wasting most of itself, or a new one.
JsonArena::Block* JsonArena::Take(std::size_t capacity) {
  const std::size_t most = std::max(capacity * 4, capacity + (std::size_t{1} << 20));
  if (ThreadBlocks* mine = kPoolLimit > 0 && capacity <= kThreadBlockLimit ? ThisThreadsBlocks() : nullptr) {
    for (void*& slot : mine->Blocks) {
      auto* block = static_cast<Block*>(slot);
      if (block && block->Capacity >= capacity && block->Capacity <= most) {
        slot = nullptr;
        return block;
      }
    }
  }
  {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.Mutex);
    std::size_t best = pool.Blocks.size();
    for (std::size_t i = 0; i < pool.Blocks.size(); ++i) {
      const std::size_t size = static_cast<Block*>(pool.Blocks[i])->Capacity;
      if (size >= capacity && size <= most &&
          (best == pool.Blocks.size() || size < static_cast<Block*>(pool.Blocks[best])->Capacity))
        best = i;
    }
    if (best != pool.Blocks.size()) {
      auto* block = static_cast<Block*>(pool.Blocks[best]);
      pool.Blocks[best] = pool.Blocks.back();
      pool.Blocks.pop_back();
      pool.Bytes -= block->Capacity;
      return block;
    }
  }
  auto* block = static_cast<Block*>(::operator new(sizeof(Block) + capacity));
  block->Next = nullptr;
  block->Capacity = capacity;
  return block;
}

void JsonArena::Give(Block* block) noexcept {
  if (ThreadBlocks* mine =
          kPoolLimit > 0 && block->Capacity <= kThreadBlockLimit ? ThisThreadsBlocks() : nullptr) {
    for (void*& slot : mine->Blocks)
      if (!slot) {
        slot = block;
        return;
      }
  }
  Pool& pool = ThePool();
  {
    std::lock_guard lock(pool.Mutex);
    if (pool.Bytes + block->Capacity <= kPoolLimit && pool.Blocks.size() < kPoolBlocks) {
      try {
        pool.Blocks.push_back(block);
        pool.Bytes += block->Capacity;
        return;
      } catch (...) {
        // No room to remember it: free it below.
      }
    }
  }
  ::operator delete(block);
}

}  // namespace base
