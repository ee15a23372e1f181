/*
 * Tests the aerial tile source in its plain form and in the form that InstallTileCache wraps in a
 * cache. HaulvaneMapTiles supplies the source and the cache directory, and InstallTileCache puts a
 * CachedTileSource around that source when it is given a relay. The tests tell the two forms apart
 * by casting to the concrete class.
 */
#include "modules/haulvane/services/InstallTileCache.h"

#include <gtest/gtest.h>

#include "application/relay/HttpRelayTransport.h"
#include "host/tiles/CachedTileSource.h"
#include "tirsane/maps/UsgsImageryTileSource.h"

namespace modules::haulvane {
namespace {

TEST(HaulvaneMapTiles, UsgsWithAndWithoutACacheRoot) {
  auto http = std::make_shared<base::http::HttpClient>();
  for (const std::optional<std::string>& root :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    HaulvaneMapTiles tiles = HaulvaneMapTiles::Usgs(http, root);
    EXPECT_EQ(tiles.CacheDirectory, std::nullopt);
    ASSERT_TRUE(tiles.Aerials);
    EXPECT_EQ(tiles.Aerials->Id(), "usgs-aerials-2");
  }
  EXPECT_EQ(HaulvaneMapTiles::Usgs(http, "/var/profile").CacheDirectory, "/var/profile/tiles");
  auto source = std::dynamic_pointer_cast<tirsane::maps::UsgsImageryTileSource>(
      HaulvaneMapTiles::Usgs(http, "").Aerials);
  ASSERT_TRUE(source);
  // The last two numbers trade places in the path: {3, 5, 2} becomes 3/2/5.
  EXPECT_EQ(source->TileUri({3, 5, 2}), std::string(HaulvaneMapTiles::TileEndpoint) + "3/2/5");
  EXPECT_FALSE(HaulvaneMapTiles::None().Aerials);
  EXPECT_FALSE(HaulvaneMapTiles::None().CacheDirectory);
}

TEST(InstallTileCache, WrapsTheAerialsOnlyWithARelay) {
  auto http = std::make_shared<base::http::HttpClient>();
  // Without a relay the source comes back unwrapped, so the cast to the USGS class succeeds.
  HaulvaneMapTiles plain = InstallTileCache::Aerials(http, "/p", nullptr, nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<tirsane::maps::UsgsImageryTileSource>(plain.Aerials));

  auto relay = std::make_shared<application::RelayClient>(
      std::make_shared<application::HttpRelayTransport>(std::make_shared<base::http::HttpClient>(), "relay/"),
      "prod");
  HaulvaneMapTiles cached = InstallTileCache::Aerials(http, "/p", relay, nullptr);
  auto wrapper = std::dynamic_pointer_cast<host::CachedTileSource>(cached.Aerials);
  ASSERT_TRUE(wrapper);
  // The key starts with the id of the wrapped source, which keeps tiles of different sources
  // apart.
  EXPECT_EQ(wrapper->KeyFor({0, 0, 0}), "usgs-aerials-2/0/0/0");
  EXPECT_EQ(cached.CacheDirectory, "/p/tiles");
}

}  // namespace
}  // namespace modules::haulvane
