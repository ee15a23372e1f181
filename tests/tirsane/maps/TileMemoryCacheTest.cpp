/*
 * Checks the capacity, eviction order and image lifetime of TileMemoryCache. Weak pointers show
 * whether the cache still holds an image once the test's own references are gone.
 */
#include "tirsane/maps/TileMemoryCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace tirsane::maps {
namespace {

using ImagePtr = TileMemoryCache::ImagePtr;

ImagePtr Pixel(uint32_t argb) {
  std::vector<uint32_t> pixels{argb};
  return gfx::Image::FromPixels(1, 1, pixels);
}

TEST(TileMemoryCache, CapacityBelowOneHoldsOne) {
  for (int capacity : {0, -5}) {
    TileMemoryCache cache(capacity);
    cache.Add({1, 0, 0}, Pixel(0xFF000000));
    // Capacities of 0 and -5 both act as 1: the newer tile pushes the older out and is not itself
    // turned away.
    cache.Add({1, 1, 0}, Pixel(0xFF000000));
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_TRUE(cache.TryGet({1, 1, 0}));
    EXPECT_FALSE(cache.TryGet({1, 0, 0}));
  }
}

TEST(TileMemoryCache, EvictsTheLeastRecentlyUsedAndDropsItsImage) {
  TileMemoryCache cache(2);
  const TileCoord a{3, 0, 0}, b{3, 1, 0}, c{3, 2, 0};
  std::weak_ptr<const gfx::Image> imageA, imageB, imageC;
  {
    // These strong references end with the block; after it, only the cache can keep an image
    // alive.
    auto pa = Pixel(0xFFFF0000), pb = Pixel(0xFF00FF00), pc = Pixel(0xFF0000FF);
    imageA = pa, imageB = pb, imageC = pc;
    cache.Add(a, pa);
    cache.Add(b, pb);
    // The read makes a more recent than b, so adding c at capacity 2 evicts b, although a was
    // added first.
    EXPECT_EQ(cache.TryGet(a), pa);
    cache.Add(c, pc);
  }
  EXPECT_FALSE(cache.TryGet(b));
  EXPECT_TRUE(imageB.expired());
  EXPECT_FALSE(imageA.expired());
  EXPECT_FALSE(imageC.expired());
  EXPECT_TRUE(cache.TryGet(a));
  EXPECT_TRUE(cache.TryGet(c));

  cache.Clear();
  EXPECT_TRUE(imageA.expired());
  EXPECT_EQ(cache.Count(), 0);
}

TEST(TileMemoryCache, ReplacingATile) {
  TileMemoryCache cache(4);
  const TileCoord tile{2, 1, 1};
  std::weak_ptr<const gfx::Image> first;
  {
    auto image = Pixel(0xFF101010);
    first = image;
    cache.Add(tile, image);
    cache.Add(tile, image);  // the very same image: kept
  }
  EXPECT_FALSE(first.expired());
  EXPECT_EQ(cache.Count(), 1);
  // The old image must be released here, not just hidden behind the new one.
  cache.Add(tile, Pixel(0xFF202020));
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(cache.TryGet(tile)->GetPixel(0, 0), gfx::Color(0xFF202020));
}

TEST(TileMemoryCache, ShrinkingEvictsTheOldest) {
  TileMemoryCache cache(300);
  for (int x = 0; x < 300; ++x) cache.Add({9, x, 0}, Pixel(0xFF000000));
  // 300 - 256 = 44 tiles go, oldest first: x from 0 to 43. So 43 is the last one gone and 44 the
  // first one kept.
  cache.SetCapacity(256);
  EXPECT_EQ(cache.Count(), 256);
  EXPECT_FALSE(cache.TryGet({9, 43, 0}));
  EXPECT_TRUE(cache.TryGet({9, 44, 0}));
}

}  // namespace
}  // namespace tirsane::maps
