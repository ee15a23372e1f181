/*
 * Drives a RasterTileLayer frame by frame against a scripted tile source, then checks its pixels,
 * its events and its private collections. Draw asks the source for the tiles in view and returns
 * whether a source is set. Answers that are ready at once are counted right after Draw. Answers
 * that come later stay in flight until a test waits for them and calls Update, which takes them
 * in, raises the events and moves the fades on. Tests script the source before the first Draw,
 * because a tile that has been asked for is not asked again in the frames checked here.
 */
#include "tirsane/maps/RasterTileLayer.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "base/Exceptions.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/NullTileSource.h"
#include "tirsane/maps/TileGrid.h"
#include "tirsane/maps/TileImages.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::maps {

// Stands outside the unnamed namespace so that a friend declaration in the layer can name it.
class RasterTileLayerTestAccess {
 public:
  static int InFlight(const RasterTileLayer& layer) { return static_cast<int>(layer.inFlight_.size()); }
  static int Held(const RasterTileLayer& layer) { return layer.memory_.Count(); }
  static int Missing(const RasterTileLayer& layer) { return static_cast<int>(layer.missing_.size()); }
  static int Failed(const RasterTileLayer& layer) { return static_cast<int>(layer.failed_.size()); }
  // Returns a reference to the live list, so its contents change with the next Draw or Update.
  static const std::vector<base::Task<RasterTileLayer::ImagePtr>>& Abandoned(const RasterTileLayer& layer) {
    return layer.abandoned_;
  }
  // Puts a load on the abandoned list without a real cancellation, so a test can choose how that
  // load ends.
  static void Abandon(RasterTileLayer& layer, base::Task<RasterTileLayer::ImagePtr> load) {
    layer.abandoned_.push_back(std::move(load));
  }
  // The tile must have a request in flight. Waiting only lets the load finish; the layer takes in
  // the result at its next Update.
  static void WaitFor(const RasterTileLayer& layer, const TileCoord& tile) { layer.inFlight_.at(tile).Load.Wait(); }
  // Waits until every in-flight load has finished (they finish on pool threads).
  static void WaitForLoads(const RasterTileLayer& layer) {
    // This blocks until the last load ends, so it must not be called while a Held tile is neither
    // released nor cancelled. The entries stay in the map, as only the layer removes them.
    for (const auto& [tile, request] : layer.inFlight_) request.Load.Wait();
  }
};

namespace {

using Access = RasterTileLayerTestAccess;

// A provider whose answers the test scripts per tile: an image at once, an answer held until released,
// nothing, or an error.
class ScriptedSource : public ITileSource {
 public:
  // Held leaves the task open until Release or a cancellation ends it. Fail hands back a faulted
  // task instead of throwing out of FetchAsync.
  enum class Mode { Immediate, Held, Nothing, Fail };

  // ModeOf and Paint run while mutex_ is locked, so they must not call Release, Asks or AllAsks:
  // std::mutex can't be locked twice by one thread. Replace them only while no fetch is running,
  // since the assignment takes no lock.
  std::function<Mode(const TileCoord&)> ModeOf = [](const TileCoord&) { return Mode::Immediate; };
  std::function<std::string(const TileCoord&)> Paint = [](const TileCoord&) {
    return tests::PngTile(0xFF3060A0);
  };
  int Max = 19;

  std::string Id() const override { return "scripted"; }
  std::optional<std::string> Attribution() const override { return std::nullopt; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return Max; }
  // Equals the four tiles of WorldAtOne, so the requests of one such frame fit within the limit
  // together.
  int MaxConcurrentFetches() const override { return 4; }

  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord tile,
                                                  base::CancellationToken cancellation) override {
    std::lock_guard lock(mutex_);
    // Counted before the mode is looked at, so failed and empty answers count as asks too.
    ++asks_[Key(tile)];
    switch (ModeOf(tile)) {
      case Mode::Immediate:
        return base::FromResult<std::optional<TileBytes>>(tests::AsBytes(Paint(tile)));
      case Mode::Nothing:
        return base::FromResult<std::optional<TileBytes>>(std::nullopt);
      case Mode::Fail:
        return base::FromException<std::optional<TileBytes>>(
            std::make_exception_ptr(base::InvalidOperationException("no tiles today")));
      case Mode::Held:
        break;
    }
    // Shared by the map, the cancel callback and this call, so the callback can still use it after
    // a second ask for the same tile has replaced the map's entry.
    auto held = std::make_shared<base::TaskCompletionSource<std::optional<TileBytes>>>();
    held_[Key(tile)] = held;
    // The callback takes no lock, so a cancellation may arrive while mutex_ is held. The
    // registrations are kept for the life of the source so that the callbacks stay in place.
    registrations_.push_back(std::make_shared<base::CancellationTokenRegistration>(
        cancellation.Register([held, cancellation] { held->TrySetCanceled(cancellation); })));
    return held->GetTask();
  }

  // The tile must have been asked for in Held mode, or at() throws. TrySetResult does nothing on a
  // task that has already ended, so releasing a cancelled tile is allowed;
  // ALayerMayGoWhileItsLoadsRun relies on that.
  void Release(const TileCoord& tile) {
    std::lock_guard lock(mutex_);
    held_.at(Key(tile))->TrySetResult(tests::AsBytes(Paint(tile)));
  }
  // Looking up a tile that was never asked for adds an entry of 0, which leaves the sum in AllAsks
  // unchanged.
  int Asks(const TileCoord& tile) {
    std::lock_guard lock(mutex_);
    return asks_[Key(tile)];
  }
  int AllAsks() {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [tile, count] : asks_) total += count;
    return total;
  }

 private:
  using TileKey = std::tuple<int, int, int>;
  // A tuple brings the ordering that std::map needs for its keys.
  static TileKey Key(const TileCoord& tile) { return {tile.Z, tile.X, tile.Y}; }

  // Guards the three containers below, as the test thread and the loads may reach them at the same
  // time.
  std::mutex mutex_;
  std::map<std::tuple<int, int, int>, int> asks_;
  std::map<std::tuple<int, int, int>, std::shared_ptr<base::TaskCompletionSource<std::optional<TileBytes>>>>
      held_;
  std::vector<std::shared_ptr<base::CancellationTokenRegistration>> registrations_;
};

// The view of the whole world at zoom 1: four tiles of exactly 256 pixels.
const MapViewport WorldAtOne{gfx::Rect::FromXYWH(0, 0, 512, 512), 1, {0, 0}};
// Leaves the painted colours as they are, so tests that use it can compare pixels exactly.
const RasterTileStyle Plain{1, 0, 1, 1, 0, 0};

// Each test gets a fresh source, layer and surface. The layer starts without the source, so a test
// can script it first and then call SetSource.
class RasterTileLayerTest : public ::testing::Test {
 protected:
  // Clears first because tiles may be translucent, and pixels from the previous frame would show
  // through them.
  bool DrawFrame(const MapViewport& view = WorldAtOne) {
    surface_->Canvas().Clear();
    return layer_.Draw(view, surface_->Canvas());
  }
  gfx::Color At(int x, int y) const { return surface_->ReadPixel(x, y); }

  std::shared_ptr<ScriptedSource> source_ = std::make_shared<ScriptedSource>();
  RasterTileLayer layer_;
  std::unique_ptr<gfx::Surface> surface_ = gfx::Surface::Create(1024, 1024);
};

// The tile zoom is the view's zoom rounded and held between the source's limits, and the tile size
// makes up the difference. Halves go to the even number: 10.5 gives 10 and 256 × 2^0.5 ≈ 362,
// while 11.5 gives 12 and 256 × 2^-0.5 ≈ 181. At the limits, 19.8 stays at 19 with larger tiles
// and -3 stays at 0 with tiles of 32 pixels.
TEST(TileGrid, ZoomsAndTileSizes) {
  struct Case {
    double Zoom;
    int Max;
    int TileZoom;
    double Size;
  } cases[] = {
      {10.5, 19, 10, 362.0386719675123},    {11.5, 19, 12, 181.01933598375618},
      {19.8, 19, 19, 256 * std::exp2(0.8)}, {-3, 19, 0, 256 * std::exp2(-3)},
      {2.5, 0, 0, 256 * std::exp2(2.5)},
  };
  for (const Case& c : cases) {
    TileGrid grid = TileGrid::For({gfx::Rect::FromXYWH(0, 0, 800, 600), c.Zoom, {0, 0}}, 0, c.Max);
    EXPECT_EQ(grid.Zoom(), c.TileZoom) << c.Zoom;
    EXPECT_NEAR(grid.TileSize(), c.Size, 1e-9) << c.Zoom;
  }
  // NaN has to be caught before the conversion to int, which C++ leaves undefined for it; the
  // lowest zoom comes back.
  EXPECT_EQ(TileGrid::TileZoomFor(std::nan(""), 2, 19), 2);
}

TEST(TileGrid, WrapsColumnsAndLeavesRowsOutsideTheWorld) {
  // Three worlds wide and two high at zoom 0: the one tile three times, nothing above or below.
  TileGrid grid = TileGrid::For({gfx::Rect::FromXYWH(10, 20, 768, 512), 0, {0, 0}}, 0, 19);
  std::vector<TileGrid::Placed> tiles = grid.Tiles();
  ASSERT_EQ(tiles.size(), 4u);  // columns -2..1 (the view's edges fall on tile edges)
  for (const auto& placed : tiles) EXPECT_EQ(placed.Tile, (TileCoord{0, 0, 0}));
  // The world spans x 266 … 522 (the view's left, plus half its width, less half the world); row 0
  // starts 128 below the view's top.
  EXPECT_EQ(tiles[0].Square, gfx::Rect::FromXYWH(10, 148, 256, 256));
  // The world starts at 10 + 384 - 128 = 266 across and 20 + 256 - 128 = 148 down; its copy to the
  // left lies one tile side, 256 pixels, before it.
  EXPECT_EQ(tiles[1].Square, gfx::Rect::FromXYWH(266, 148, 256, 256));
}

TEST_F(RasterTileLayerTest, OffAndEmptyViews) {
  EXPECT_FALSE(layer_.IsOn());
  EXPECT_FALSE(DrawFrame());

  // Held answers keep the requests in flight, so they can be counted after the frame.
  source_->ModeOf = [](const TileCoord&) { return ScriptedSource::Mode::Held; };
  layer_.SetSource(source_);
  EXPECT_TRUE(layer_.IsOn());
  EXPECT_TRUE(DrawFrame());
  EXPECT_EQ(Access::InFlight(layer_), 4);
  // A view without width draws nothing and leaves the requests running.
  EXPECT_TRUE(DrawFrame({gfx::Rect::FromXYWH(0, 0, 0, 512), 1, {0, 0}}));
  EXPECT_EQ(Access::InFlight(layer_), 4);

  // A null source is replaced by the shared null source, which turns the layer off. Its requests
  // are gone at once, without an Update.
  layer_.SetSource(nullptr);
  EXPECT_EQ(layer_.Source(), NullTileSource::Instance());
  EXPECT_FALSE(DrawFrame());
  EXPECT_EQ(Access::InFlight(layer_), 0);
}

// The four tiles of zoom 1 split into two images (column 0), one empty answer (1, 0) and one error
// (1, 1), so each collection has something to lose.
TEST_F(RasterTileLayerTest, ChangingTheProviderClearsWhatItGave) {
  source_->ModeOf = [](const TileCoord& tile) {
    return tile.X == 0   ? ScriptedSource::Mode::Immediate
           : tile.Y == 0 ? ScriptedSource::Mode::Nothing
                         : ScriptedSource::Mode::Fail;
  };
  layer_.SetSource(source_);
  DrawFrame();
  EXPECT_EQ(Access::Held(layer_), 2);
  EXPECT_EQ(Access::Missing(layer_), 1);
  EXPECT_EQ(Access::Failed(layer_), 1);
  // Setting the same source again is no change and keeps the tiles.
  layer_.SetSource(source_);
  EXPECT_EQ(Access::Held(layer_), 2);

  // Both sources have the Id "scripted", so it is the different object that clears the layer, not
  // a different Id.
  layer_.SetSource(std::make_shared<ScriptedSource>());
  EXPECT_EQ(Access::Held(layer_), 0);
  EXPECT_EQ(Access::Missing(layer_), 0);
  EXPECT_EQ(Access::Failed(layer_), 0);
}

TEST_F(RasterTileLayerTest, StylesDrawWithTheirAlphaAndFilter) {
  source_->Paint = [](const TileCoord&) { return tests::PngTile(0xFFFFFFFF); };
  layer_.SetSource(source_);
  struct Case {
    RasterTileStyle Style;
    uint8_t Alpha;
    uint8_t Grey;
  } cases[] = {
      // White through the streets filter: k = 0.675, t = 0.05, so 255 × (0.675 + 0.05) ≈ 185.
      {RasterTileStyle::Streets, 153, 185},
      {RasterTileStyle::Aerials, 230, 255},
  };
  // No Update runs here, yet the first frame has the full alpha: an image that is ready during
  // Draw does not fade in. The second style is set on a layer that has already drawn with the
  // first, so drawing a copy kept from the old style would fail the check.
  for (const Case& c : cases) {
    layer_.SetStyle(c.Style);
    for (int frame = 0; frame < 2; ++frame) {  // the first frame scales, the next draws the kept copy
      DrawFrame();
      gfx::Color pixel = At(64, 64);
      EXPECT_EQ(pixel.Alpha(), c.Alpha) << c.Style.ToString() << " frame " << frame;
      // The colour is read back without its alpha multiplied in, which is why red can be 255
      // beside an alpha of 230.
      EXPECT_NEAR(pixel.Red(), c.Grey, 2) << c.Style.ToString() << " frame " << frame;
      EXPECT_EQ(pixel.Red(), pixel.Blue());
    }
  }
}

TEST_F(RasterTileLayerTest, ArrivalsFadeInOverTheirAncestor) {
  const TileCoord tile{1, 0, 0};
  source_->ModeOf = [&](const TileCoord& t) {
    return t == tile ? ScriptedSource::Mode::Held : ScriptedSource::Mode::Immediate;
  };
  source_->Paint = [](const TileCoord& t) { return tests::PngTile(t.Z == 0 ? 0xFF0000FF : 0xFFFF0000); };
  layer_.SetSource(source_);
  layer_.SetStyle(Plain);
  DrawFrame({gfx::Rect::FromXYWH(0, 0, 256, 256), 0, {0, 0}});  // holds the zoom-0 ancestor
  DrawFrame();
  EXPECT_EQ(At(64, 64), gfx::Color(0xFF0000FF));  // the ancestor's quarter stands in

  int loaded = 0;
  layer_.TileLoaded.Subscribe([&](TileCoord t) { loaded += t == tile; });
  source_->Release(tile);
  Access::WaitForLoads(layer_);
  // Takes in the finished load with no time passing, so the fade can be seen at exactly 0.
  layer_.Update(0);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(layer_.FadeOf(tile), 0);
  layer_.Update(0.125f);
  // The fade is linear over 0.25 seconds: 0.125 / 0.25 = 0.5.
  EXPECT_FLOAT_EQ(layer_.FadeOf(tile), 0.5f);
  DrawFrame();
  gfx::Color half = At(64, 64);
  // The ancestor stays opaque underneath while the arrival is laid over it at half strength,
  // giving about 128 red and 127 blue. If both were drawn at half, the alpha would drop below 255.
  EXPECT_EQ(half.Alpha(), 255);
  EXPECT_NEAR(half.Red(), 128, 2);
  EXPECT_NEAR(half.Blue(), 127, 2);
  layer_.Update(0.125f);
  EXPECT_EQ(layer_.FadeOf(tile), 1);
  DrawFrame();
  EXPECT_EQ(At(64, 64), gfx::Color(0xFFFF0000));
}

TEST_F(RasterTileLayerTest, ReducedMotionShowsArrivalsAtOnce) {
  auto previous = Theme::Current();
  // A copy is changed, so the theme that is put back at the end stays as it was.
  auto reduced = std::make_shared<ThemeData>(*previous);
  reduced->Motion = MotionTokens::None();
  Theme::SetCurrent(reduced);
  source_->ModeOf = [](const TileCoord&) { return ScriptedSource::Mode::Held; };
  layer_.SetSource(source_);
  DrawFrame();
  source_->Release({1, 0, 0});
  // Waits for the released tile alone; the other three stay held, and WaitForLoads would block on
  // them for good.
  Access::WaitFor(layer_, {1, 0, 0});
  layer_.Update(0);
  EXPECT_EQ(layer_.FadeOf({1, 0, 0}), 1);
  // The current theme outlives this test, so it must be restored. An ASSERT added above would
  // return early on failure and leave the reduced theme to later tests.
  Theme::SetCurrent(previous);
}

TEST_F(RasterTileLayerTest, StandInsComeFromUpToFourLevelsUp) {
  // A zoom-1 parent with four coloured quarters; the zoom-2 tiles never come.
  source_->Paint = [](const TileCoord&) {
    std::vector<uint32_t> pixels(256 * 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        pixels[y * 256 + x] =
            x < 128 ? (y < 128 ? 0xFFFF0000 : 0xFF00FF00) : (y < 128 ? 0xFF0000FF : 0xFFFFFF00);
    auto png = gfx::Image::FromPixels(256, 256, pixels)->EncodePng();
    return std::string(png.begin(), png.end());
  };
  source_->ModeOf = [](const TileCoord& t) {
    return t.Z <= 1 ? ScriptedSource::Mode::Immediate : ScriptedSource::Mode::Held;
  };
  layer_.SetSource(source_);
  layer_.SetStyle(Plain);
  // Brings the zoom-1 parents into memory; without this frame zoom 2 would have nothing to stand
  // in.
  DrawFrame();
  // Zoom 2 over the same world: tile (2, 1, 0) is the top-right quarter of parent (1, 0, 0).
  DrawFrame({gfx::Rect::FromXYWH(0, 0, 1024, 1024), 2, {0, 0}});
  EXPECT_EQ(At(256 + 128, 128), gfx::Color(0xFF0000FF));
  EXPECT_EQ(At(128, 256 + 128), gfx::Color(0xFF00FF00));
  EXPECT_EQ(At(512 + 128, 128), gfx::Color(0xFFFF0000));

  // Zoom 6 (a zoom-5 ancestor at most would be needed from zoom 1): nothing stands in.
  RasterTileLayer deep;
  auto zeroOnly = std::make_shared<ScriptedSource>();
  zeroOnly->ModeOf = [](const TileCoord& t) {
    return t.Z == 0 ? ScriptedSource::Mode::Immediate : ScriptedSource::Mode::Held;
  };
  deep.SetSource(zeroOnly);
  deep.SetStyle(Plain);
  surface_->Canvas().Clear();
  deep.Draw({gfx::Rect::FromXYWH(0, 0, 256, 256), 0, {0, 0}}, surface_->Canvas());
  surface_->Canvas().Clear();
  // Zoom 5 is five levels below the only tile held, one too many, so the pixel stays clear. Zoom 4
  // is just within reach: each of its tiles is filled from 256 / 2^4 = 16 pixels a side of the
  // zoom-0 image.
  deep.Draw({gfx::Rect::FromXYWH(0, 0, 256, 256), 5, {10, 10}}, surface_->Canvas());
  EXPECT_EQ(At(100, 100).Alpha(), 0);
  surface_->Canvas().Clear();
  deep.Draw({gfx::Rect::FromXYWH(0, 0, 256, 256), 4, {10, 10}}, surface_->Canvas());
  EXPECT_EQ(At(100, 100).Alpha(), 255);
}

// Later frames neither ask again for a failed tile nor report it again. The handler catches the
// source's own exception type, so an error wrapped in another type would escape and fail the test.
TEST_F(RasterTileLayerTest, AFailedTileIsAskedOnceAndReportedOnce) {
  source_->ModeOf = [](const TileCoord& t) {
    return t.X == 1 && t.Y == 1 ? ScriptedSource::Mode::Fail : ScriptedSource::Mode::Immediate;
  };
  layer_.SetSource(source_);
  int failures = 0;
  std::string message;
  layer_.TileFailed.Subscribe([&](TileCoord tile, std::exception_ptr error) {
    ++failures;
    EXPECT_EQ(tile, (TileCoord{1, 1, 1}));
    try {
      std::rethrow_exception(error);
    } catch (const base::InvalidOperationException& e) {
      message = e.Message();
    }
  });
  for (int frame = 0; frame < 3; ++frame) {
    DrawFrame();
    layer_.Update(0.016f);
  }
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(message, "no tiles today");
  EXPECT_EQ(source_->Asks({1, 1, 1}), 1);
}

TEST_F(RasterTileLayerTest, PanningAwayCancelsAndAbandonedImagesAreDropped) {
  source_->ModeOf = [](const TileCoord&) { return ScriptedSource::Mode::Held; };
  layer_.SetSource(source_);
  // Two tiles of zoom 1 in view, then the other two.
  const MapViewport west{gfx::Rect::FromXYWH(0, 0, 250, 512), 1, {0, -90}};
  const MapViewport east{gfx::Rect::FromXYWH(0, 0, 250, 512), 1, {0, 90}};
  DrawFrame(west);
  EXPECT_EQ(Access::InFlight(layer_), 2);
  DrawFrame(east);
  EXPECT_EQ(Access::InFlight(layer_), 2);
  // The two western loads have moved from the in-flight map to the abandoned list, where they stay
  // until an Update finds them finished.
  ASSERT_EQ(Access::Abandoned(layer_).size(), 2u);
  // The cancelled loads end as cancelled: nothing leaks and nothing is recorded.
  for (const auto& load : Access::Abandoned(layer_)) load.Wait();
  layer_.Update(0);
  EXPECT_TRUE(Access::Abandoned(layer_).empty());
  // A cancelled load is not a failure; recorded as one, its tile would not be asked for when the
  // view comes back.
  EXPECT_EQ(Access::Failed(layer_), 0);
}

TEST_F(RasterTileLayerTest, AnAbandonedLoadThatCompletesDropsItsImage) {
  // A load cancelled while it decodes still ends with an image: the next update lets it go.
  std::weak_ptr<const gfx::Image> image;
  {
    std::vector<uint32_t> pixels{0xFF000000};
    auto decoded = gfx::Image::FromPixels(1, 1, pixels);
    image = decoded;
    Access::Abandon(layer_, base::FromResult<RasterTileLayer::ImagePtr>(decoded));
  }
  // Shows that the task alone still holds the image once the block's own pointer is gone;
  // otherwise the last check would prove nothing.
  EXPECT_FALSE(image.expired());
  layer_.Update(0);
  EXPECT_TRUE(image.expired());
}

TEST_F(RasterTileLayerTest, DiskCacheKeepsTilesForTheNextLayer) {
  // The process id keeps test runs that overlap out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("layer-disk-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    auto disk = std::make_shared<TileDiskCache>(folder.string(), 1 << 20);
    layer_.SetSource(source_);
    layer_.SetDiskCache(disk);
    DrawFrame();
    Access::WaitForLoads(layer_);
    layer_.Update(0);
    EXPECT_EQ(Access::Held(layer_), 4);
    EXPECT_EQ(source_->AllAsks(), 4);

    // The second layer starts with an empty memory but shares the cache and the source. Four tiles
    // held with the asks still at 4 means that all of them came from the cache.
    RasterTileLayer next;
    next.SetSource(source_);
    next.SetDiskCache(disk);
    next.Draw(WorldAtOne, surface_->Canvas());
    Access::WaitForLoads(next);
    next.Update(0);
    EXPECT_EQ(Access::Held(next), 4);
    EXPECT_EQ(source_->AllAsks(), 4);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(RasterTileLayerTest, ALayerMayGoWhileItsLoadsRun) {
  {
    RasterTileLayer shortLived;
    source_->ModeOf = [](const TileCoord&) { return ScriptedSource::Mode::Held; };
    shortLived.SetSource(source_);
    shortLived.Draw(WorldAtOne, surface_->Canvas());
    EXPECT_EQ(Access::InFlight(shortLived), 4);
  }
  // Its loads were cancelled; answering them now touches nothing of the layer.
  EXPECT_NO_THROW(source_->Release({1, 0, 0}));
}

}  // namespace
}  // namespace tirsane::maps
