#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tirsane/maps/ITileSource.h"
#include "tirsane/maps/TileCoord.h"

namespace tirsane::maps {

// Encoded tiles on disk under a byte budget, least recently used out first: root/<source>/Z/X/Y.tile.
// Recency survives restarts as the files' last-write times. Shared by a layer's background loads: one
// lock serialises every operation, file access included, so a tile appears under its name only whole.
class TileDiskCache {
 public:
  // The directory need not exist; a blank one is an argument error. A budget below 1 is 1.
  TileDiskCache(const std::string& directory, std::int64_t budget);

  const std::filesystem::path& Root() const { return root_; }
  std::int64_t Budget() const { return budget_; }

  // Nothing when the cache does not hold the tile or cannot read it (it then forgets the tile).
  std::optional<TileBytes> TryRead(std::string_view sourceId, const TileCoord& tile);
  // Keeps the tile, evicting older ones to stay within the budget; a tile larger than the budget is not
  // kept. File-system failures of the write are swallowed: the tile is simply not cached.
  void Write(std::string_view sourceId, const TileCoord& tile, std::span<const std::uint8_t> bytes);

 private:
  friend class TileDiskCacheTestAccess;

  struct Entry {
    std::string Path;
    std::int64_t Size = 0;
  };

  std::string PathOf(std::string_view sourceId, const TileCoord& tile) const;
  static std::string Safe(std::string_view sourceId);
  // Indexes what earlier runs left, once; its failure escapes to the operation that triggered it.
  void Scan();
  void Forget(std::list<Entry>::iterator entry);

  std::mutex mutex_;
  std::filesystem::path root_;
  std::int64_t budget_;
  std::list<Entry> recency_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  bool scanned_ = false;
};

}  // namespace tirsane::maps
