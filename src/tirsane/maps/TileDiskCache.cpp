/*
 * Keeps tiles as files and tracks them in memory with a list ordered from newest to oldest use and
 * a map from path to list position. The first read or write fills both from the folder, and
 * lookups after that trust the map rather than the disk. Reads move a tile to the front and
 * refresh its file time; writes replace the file, put it in front and then remove files from the
 * back until the total fits. List and map must change together, under the lock.
 */
#include "tirsane/maps/TileDiskCache.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/Exceptions.h"
#include "base/Files.h"

namespace tirsane::maps {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view TileExtension = ".tile";

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

TileDiskCache::TileDiskCache(const std::string& directory, std::int64_t budget)
    : budget_(std::max<std::int64_t>(1, budget)) {
  if (directory.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
    throw base::ArgumentException("The tile cache needs a directory.", "directory");
  // Made absolute once, so a later change of working directory does not move the cache, and
  // scanned paths match those PathOf builds.
  root_ = fs::absolute(directory).lexically_normal();
}

// Turns a source id into a single folder name: "a.b/c" becomes "a_b_c", and an empty id becomes
// "_".
std::string TileDiskCache::Safe(std::string_view sourceId) {
  std::string name(sourceId);
  // "/" and NUL are what Linux forbids; "\" separates folders where the ids were first chosen, and
  // control characters and "." make names that tools trip over ("..").
  for (char& c : name) {
    // Unsigned, so that bytes of non-ASCII text do not compare as negative and get taken for
    // control characters.
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == '.' || u < 0x20 || u == 0x7F) c = '_';
  }
  return name.empty() ? "_" : name;
}

std::string TileDiskCache::PathOf(std::string_view sourceId, const TileCoord& tile) const {
  fs::path path = root_ / Safe(sourceId) / std::to_string(tile.Z) / std::to_string(tile.X) /
                  (std::to_string(tile.Y) + std::string(TileExtension));
  return path.string();
}

void TileDiskCache::Scan() {
  if (scanned_) return;
  // Set before the listing, so a failure is reported once and later operations carry on with an
  // empty index.
  scanned_ = true;
  std::error_code error;
  // A missing folder is just an empty cache; Write creates it when needed.
  if (!fs::is_directory(root_, error)) return;
  struct Found {
    std::string Path;
    std::int64_t Size;
    fs::file_time_type Written;
  };
  std::vector<Found> found;
  try {
    for (const auto& item : fs::recursive_directory_iterator(root_)) {
      // Files with other extensions are not indexed, so they neither count towards the budget nor
      // get evicted.
      if (!item.is_regular_file() || !EndsWith(item.path().filename().string(), TileExtension)) continue;
      found.push_back(
          {item.path().string(), static_cast<std::int64_t>(item.file_size()), item.last_write_time()});
    }
  } catch (const fs::filesystem_error& e) {
    throw base::IOException(std::string("The tile cache could not be listed: ") + e.what());
  }
  // Newest first, the order recency_ keeps. Nothing is evicted here; an oversized total is trimmed
  // by the next successful Write.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.Written > b.Written; });
  for (Found& file : found) {
    recency_.push_back({std::move(file.Path), file.Size});
    index_[recency_.back().Path] = std::prev(recency_.end());
  }
}

void TileDiskCache::Forget(std::list<Entry>::iterator entry) {
  // The map entry goes first because its key is read from the list node that the next line
  // destroys.
  index_.erase(entry->Path);
  recency_.erase(entry);
}

std::optional<TileBytes> TileDiskCache::TryRead(std::string_view sourceId, const TileCoord& tile) {
  const std::string path = PathOf(sourceId, tile);
  std::lock_guard lock(mutex_);
  Scan();
  auto found = index_.find(path);
  if (found == index_.end()) return std::nullopt;
  auto entry = found->second;
  // Only a regular file no larger than the whole cache, opened without blocking: a folder, a FIFO or a
  // device put in a tile's place is forgotten, never waited on.
  std::optional<std::string> read;
  try {
    read = base::Files::ReadRegularFile(path, static_cast<std::uintmax_t>(budget_));
  } catch (const base::FileRefusedException&) {
  }
  if (!read) {
    Forget(entry);
    return std::nullopt;
  }
  TileBytes bytes(read->begin(), read->end());
  std::error_code error;
  // Splicing moves the node without invalidating its iterator, so index_ needs no update.
  recency_.splice(recency_.begin(), recency_, entry);
  fs::last_write_time(path, fs::file_time_type::clock::now(), error);
  if (error) {
    Forget(entry);
    return std::nullopt;
  }
  return bytes;
}

void TileDiskCache::Write(std::string_view sourceId, const TileCoord& tile,
                          std::span<const std::uint8_t> bytes) {
  if (static_cast<std::int64_t>(bytes.size()) > budget_) return;
  const std::string path = PathOf(sourceId, tile);
  std::lock_guard lock(mutex_);
  Scan();
  // A tile that cannot be kept is fetched again next time.
  try {
    base::Files::CreateFolder(fs::path(path).parent_path(), "tile cache folder");
    base::Files::WriteAllTextReplacing(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                       base::Files::Access::OwnerOnly);
  } catch (const base::IOException&) {
    return;
  }

  // Rewriting a tile drops its old entry first, otherwise its size would be counted twice.
  if (auto found = index_.find(path); found != index_.end()) Forget(found->second);
  recency_.push_front({path, static_cast<std::int64_t>(bytes.size())});
  index_[path] = recency_.begin();

  std::int64_t total = 0;
  std::error_code error;
  for (const Entry& entry : recency_) total += entry.Size;
  while (total > budget_ && !recency_.empty()) {
    auto last = std::prev(recency_.end());
    // The front entry is the tile just written, which fits the budget by itself, so eviction stops
    // before it.
    if (last == recency_.begin()) break;
    total -= last->Size;
    std::string evicted = last->Path;
    Forget(last);
    fs::remove(evicted, error);
  }
}

}  // namespace tirsane::maps
