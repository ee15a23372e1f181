#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

#include "tirsane/gfx/Image.h"
#include "tirsane/maps/TileCoord.h"

namespace tirsane::maps {

// The decoded tiles a layer drew lately, least recently used out first. Main thread only. Dropping an
// image from here is its disposal: draw what TryGet returns at once, keep it no longer.
class TileMemoryCache {
 public:
  using ImagePtr = std::shared_ptr<const gfx::Image>;

  // Below 1 holds 1.
  explicit TileMemoryCache(int capacity);

  int Capacity() const { return capacity_; }
  // Grows or shrinks the cache; shrinking evicts the least recently used tiles.
  void SetCapacity(int capacity);
  int Count() const { return static_cast<int>(index_.size()); }

  // The tile's image, made the most recently used; null when not held.
  ImagePtr TryGet(const TileCoord& tile);
  void Add(const TileCoord& tile, ImagePtr image);
  void Clear();

 private:
  using Entry = std::pair<TileCoord, ImagePtr>;

  void Trim();

  int capacity_;
  std::list<Entry> recency_;
  std::unordered_map<TileCoord, std::list<Entry>::iterator, TileCoordHash> index_;
};

}  // namespace tirsane::maps
