/*
 * Checks that the map tile settings always carry the aerial source when built for USGS, and a
 * cache directory only when a root is given.
 */
#include "modules/haulvane/services/HaulvaneMapTiles.h"

#include <gtest/gtest.h>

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
  // The path swaps the last two numbers of the tile, so {3, 5, 2} is requested as 3/2/5.
  EXPECT_EQ(source->TileUri({3, 5, 2}), std::string(HaulvaneMapTiles::TileEndpoint) + "3/2/5");
  EXPECT_FALSE(HaulvaneMapTiles::None().Aerials);
  EXPECT_FALSE(HaulvaneMapTiles::None().CacheDirectory);
}

}  // namespace
}  // namespace modules::haulvane
