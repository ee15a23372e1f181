#include "tirsane/markdown/detail/BlockArena.h"

#include <algorithm>
#include <cstdint>

namespace tirsane::markdown::detail {

namespace {

constexpr std::size_t kLargestSlab = 64 * 1024;

}  // namespace

void* BlockArena::Allocate(std::size_t bytes, std::size_t align) {
  // Alignments are powers of two.
  auto aligned = [&](std::byte* p) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    return p + (((address + align - 1) & ~(align - 1)) - address);
  };
  if (at_ == nullptr || aligned(at_) + bytes > end_) {
    // A record larger than a slab gets a slab of its own.
    const std::size_t size = std::max(next_, bytes + align);
    slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    at_ = slabs_.back().get();
    end_ = at_ + size;
    next_ = std::min(next_ * 2, kLargestSlab);
  }
  std::byte* p = aligned(at_);
  at_ = p + bytes;
  return p;
}

void BlockArena::Release() noexcept {
  if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

}  // namespace tirsane::markdown::detail
