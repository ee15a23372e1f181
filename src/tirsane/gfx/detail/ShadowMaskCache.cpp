/*
 * Looks a mask up under the lock, builds a missing one without it, then takes the lock again to
 * store the result. Entries are ordered by last use and dropped from the back once their pixels
 * exceed the budget. The cache and each caller hold references of their own, so an eviction leaves
 * masks in use intact.
 */
#include "tirsane/gfx/detail/ShadowMaskCache.h"

namespace tirsane::gfx::detail {
namespace {

constexpr std::size_t kShadowBudgetBytes = 8u << 20;

}  // namespace

ShadowMaskCache& ShadowMaskCache::Shared() {
  static auto* instance = new ShadowMaskCache();
  return *instance;
}

std::size_t ShadowMaskCache::Hash::operator()(const Key& key) const {
  std::size_t hash = 1469598103934665603ull;
  for (std::uint32_t word : key) hash = (hash ^ word) * 1099511628211ull;
  return hash;
}

cairo_surface_t* ShadowMaskCache::Get(const Key& key, const std::function<cairo_surface_t*()>& make) {
  {
    std::lock_guard lock(mutex_);
    auto found = index_.find(key);
    if (found != index_.end()) {
      lru_.splice(lru_.begin(), lru_, found->second);
      // Referenced before the lock goes, as another thread could evict the entry right after.
      return cairo_surface_reference(found->second->Mask);
    }
  }
  // Built outside the lock: two threads may build the same mask once each, and the second is dropped.
  cairo_surface_t* mask = make();
  if (!mask) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(mask)) *
                            static_cast<std::size_t>(cairo_image_surface_get_height(mask));
  std::lock_guard lock(mutex_);
  // A mask larger than the whole budget is handed out but not stored; storing it would empty the
  // cache.
  if (index_.find(key) == index_.end() && bytes <= kShadowBudgetBytes) {
    lru_.push_front({key, cairo_surface_reference(mask), bytes});
    index_[key] = lru_.begin();
    bytes_ += bytes;
    while (bytes_ > kShadowBudgetBytes && !lru_.empty()) {
      Entry& last = lru_.back();
      bytes_ -= last.Bytes;
      cairo_surface_destroy(last.Mask);
      index_.erase(last.EntryKey);
      lru_.pop_back();
    }
  }
  return mask;
}

}  // namespace tirsane::gfx::detail
