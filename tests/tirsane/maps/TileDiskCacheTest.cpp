/*
 * Exercises TileDiskCache against real files in a temporary folder. The fixture gives each test a
 * folder of its own, and FileOf rebuilds the path a tile is expected at, so a test can check, age
 * or delete the file behind the cache's back. A restart is played by letting one cache go out of
 * scope and building another over the same folder, which is then all the two have in common. Index
 * entries are counted through the access class, because the disk alone does not show them.
 */
#include "tirsane/maps/TileDiskCache.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"

namespace tirsane::maps {

// Stands outside the unnamed namespace: in there it would be a different type from the one a
// friend declaration in tirsane::maps can name.
class TileDiskCacheTestAccess {
 public:
  static int Count(TileDiskCache& cache) {
    std::lock_guard lock(cache.mutex_);
    return static_cast<int>(cache.index_.size());
  }
};

namespace {
namespace fs = std::filesystem;

class TileDiskCacheTest : public ::testing::Test {
 protected:
  TileDiskCacheTest() {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("tile-cache-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Removed but not created. The missing-folder test needs it absent, and leftovers of an
    // earlier process with the same id would bring in old tiles.
    fs::remove_all(folder_);
  }
  ~TileDiskCacheTest() override {
    // The error_code overload reports failures instead of throwing; an exception leaving a
    // destructor would end the whole test run.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  static TileBytes Bytes(size_t count, uint8_t fill = 7) { return TileBytes(count, fill); }
  // Zoom, column, row: tile {3, 5, 2} of source s is s/3/5/2.tile.
  fs::path FileOf(const std::string& folder, const TileCoord& tile) const {
    return folder_ / folder / std::to_string(tile.Z) / std::to_string(tile.X) /
           (std::to_string(tile.Y) + ".tile");
  }
  // Sets the order of age directly, so no test has to sleep or depend on how finely the file
  // system keeps time.
  static void Age(const fs::path& file, int seconds) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
  }

  fs::path folder_;
};

TEST_F(TileDiskCacheTest, MissingFolderReadsNothingAndTheFirstWriteMakesIt) {
  TileDiskCache cache(folder_.string(), 1000);
  EXPECT_FALSE(cache.TryRead("usgs-aerials-2", {3, 5, 2}));
  cache.Write("usgs-aerials-2", {3, 5, 2}, Bytes(10));
  EXPECT_TRUE(fs::is_regular_file(FileOf("usgs-aerials-2", {3, 5, 2})));
  EXPECT_EQ(cache.TryRead("usgs-aerials-2", {3, 5, 2}), Bytes(10));
}

TEST_F(TileDiskCacheTest, SourceIdsBecomeSafeFolderNames) {
  // Dots are replaced as well as separators, so an id of two dots cannot climb out of the cache
  // folder, and an empty id still gets a folder of its own.
  struct Case {
    const char* Id;
    const char* Folder;
  } cases[] = {{".", "_"},   {"", "_"},       {"a/b", "a_b"},   {"a\\b", "a_b"},
               {"..", "__"}, {"x\ty", "x_y"}, {"v1.2", "v1_2"}, {"usgs-aerials-2", "usgs-aerials-2"}};
  TileDiskCache cache(folder_.string(), 1000);
  for (const Case& c : cases) {
    cache.Write(c.Id, {0, 0, 0}, Bytes(1));
    EXPECT_TRUE(fs::is_regular_file(FileOf(c.Folder, {0, 0, 0}))) << c.Id;
  }
  EXPECT_THROW(TileDiskCache("  ", 10), base::ArgumentException);
}

TEST_F(TileDiskCacheTest, StaysWithinItsBudget) {
  TileDiskCache small(folder_.string(), 200);
  small.Write("s", {1, 0, 0}, Bytes(300));
  EXPECT_FALSE(fs::exists(FileOf("s", {1, 0, 0})));

  TileDiskCache cache(folder_.string(), 100);
  cache.Write("s", {1, 0, 1}, Bytes(60));
  cache.Write("s", {1, 0, 1}, Bytes(60, 9));  // the same tile again counts once
  EXPECT_EQ(cache.TryRead("s", {1, 0, 1}), Bytes(60, 9));
  // 60 + 60 is past the budget of 100, so the older tile has to go.
  cache.Write("s", {1, 1, 1}, Bytes(60));
  EXPECT_FALSE(fs::exists(FileOf("s", {1, 0, 1})));
  EXPECT_FALSE(cache.TryRead("s", {1, 0, 1}));
  EXPECT_TRUE(cache.TryRead("s", {1, 1, 1}));
}

TEST_F(TileDiskCacheTest, AReadTileOutlivesOlderUnreadOnesAcrossRestarts) {
  const TileCoord a{2, 0, 0}, b{2, 1, 0}, c{2, 2, 0};
  {
    TileDiskCache cache(folder_.string(), 100);
    cache.Write("s", a, Bytes(40));
    cache.Write("s", b, Bytes(40));
  }
  // By write time alone a is the older and would be evicted first.
  Age(FileOf("s", a), 20);
  Age(FileOf("s", b), 10);
  {
    TileDiskCache restarted(folder_.string(), 100);
    EXPECT_TRUE(restarted.TryRead("s", a));
  }
  TileDiskCache again(folder_.string(), 100);
  // Three tiles of 40 make 120, past 100. The read in the previous lifetime must have put a ahead
  // of b, so b goes.
  again.Write("s", c, Bytes(40));
  EXPECT_TRUE(fs::exists(FileOf("s", a)));
  EXPECT_FALSE(fs::exists(FileOf("s", b)));
}

TEST_F(TileDiskCacheTest, FilesGoneOrHalfWritten) {
  const TileCoord a{4, 1, 1};
  {
    TileDiskCache cache(folder_.string(), 1000);
    cache.Write("s", a, Bytes(5, 1));
    cache.Write("s", {4, 1, 2}, Bytes(5, 2));
    // The index still names this tile; the failed read has to drop the entry too, which leaves
    // one.
    fs::remove(FileOf("s", {4, 1, 2}));
    EXPECT_FALSE(cache.TryRead("s", {4, 1, 2}));
    EXPECT_EQ(TileDiskCacheTestAccess::Count(cache), 1);
  }
  // A crash between writing the part file and moving it leaves the old tile readable.
  std::ofstream(FileOf("s", a).string() + ".part") << "half";
  TileDiskCache restarted(folder_.string(), 1000);
  EXPECT_EQ(restarted.TryRead("s", a), Bytes(5, 1));
  EXPECT_EQ(TileDiskCacheTestAccess::Count(restarted), 1);
}

TEST_F(TileDiskCacheTest, AFailedWriteIsSilent) {
  fs::create_directories(folder_);
  // A regular file under this name makes creating the folders below it fail, whatever rights the
  // test runs with.
  std::ofstream(folder_ / "s") << "a file where the source folder belongs";
  TileDiskCache cache(folder_.string(), 1000);
  EXPECT_NO_THROW(cache.Write("s", {1, 1, 1}, Bytes(5)));
  EXPECT_FALSE(cache.TryRead("s", {1, 1, 1}));
  EXPECT_EQ(TileDiskCacheTestAccess::Count(cache), 0);
}

}  // namespace
}  // namespace tirsane::maps
