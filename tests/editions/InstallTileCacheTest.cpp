/*
 * Checks that the aerial tiles are fetched directly when there is no relay and go through a cached
 * source when there is one.
 */
#include "editions/InstallTileCache.h"

#include <gtest/gtest.h>

#include "application/relay/HttpRelayTransport.h"
#include "host/tiles/CachedTileSource.h"
#include "tirsane/maps/UsgsImageryTileSource.h"

namespace editions {
namespace {

TEST(InstallTileCache, WrapsTheAerialsOnlyWithARelay) {
  auto http = std::make_shared<base::http::HttpClient>();
  modules::haulvane::HaulvaneMapTiles plain = InstallTileCache::Aerials(http, "/p", nullptr, nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<tirsane::maps::UsgsImageryTileSource>(plain.Aerials));

  auto relay = std::make_shared<application::RelayClient>(
      std::make_shared<application::HttpRelayTransport>(std::make_shared<base::http::HttpClient>(), "relay/"),
      "prod");
  modules::haulvane::HaulvaneMapTiles cached = InstallTileCache::Aerials(http, "/p", relay, nullptr);
  auto wrapper = std::dynamic_pointer_cast<host::CachedTileSource>(cached.Aerials);
  ASSERT_TRUE(wrapper);
  // The key is a set name followed by the three tile numbers, so changing the name gives every
  // tile a new key.
  EXPECT_EQ(wrapper->KeyFor({0, 0, 0}), "usgs-aerials-2/0/0/0");
  // The cache directory is the given data directory, /p, with tiles appended.
  EXPECT_EQ(cached.CacheDirectory, "/p/tiles");
}

}  // namespace
}  // namespace editions
