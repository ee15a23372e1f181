/*
 * Keeps at most `capacity_` images in a list ordered by recency, with a hash index of iterators
 * into that list, so that lookups, promotions and evictions need no scan.
 */
#include "tirsane/maps/TileMemoryCache.h"

#include <algorithm>

namespace tirsane::maps {

TileMemoryCache::TileMemoryCache(int capacity) : capacity_(std::max(1, capacity)) {}

void TileMemoryCache::SetCapacity(int capacity) {
  capacity_ = std::max(1, capacity);
  Trim();
}

TileMemoryCache::ImagePtr TileMemoryCache::TryGet(const TileCoord& tile) {
  auto found = index_.find(tile);
  if (found == index_.end()) return nullptr;
  // Splicing relinks the node in place, so the iterator held by the index stays valid.
  recency_.splice(recency_.begin(), recency_, found->second);
  return found->second->second;
}

void TileMemoryCache::Add(const TileCoord& tile, ImagePtr image) {
  if (auto found = index_.find(tile); found != index_.end()) {
    recency_.erase(found->second);
    index_.erase(found);
  }
  recency_.emplace_front(tile, std::move(image));
  index_[tile] = recency_.begin();
  Trim();
}

void TileMemoryCache::Clear() {
  index_.clear();
  recency_.clear();
}

void TileMemoryCache::Trim() {
  while (static_cast<int>(index_.size()) > capacity_) {
    // The index entry goes first: its key is read from the node that pop_back destroys.
    index_.erase(recency_.back().first);
    recency_.pop_back();
  }
}

}  // namespace tirsane::maps
