#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "Sheet.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/RasterTileLayer.h"
#include "tirsane/maps/TileGrid.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;
using namespace tirsane::maps;

// Tiles painted here: fields in a zoom's own colours, a road grid, the border and the tile's address,
// so placement, stand-in quarters and fades can be checked by eye. Tiles listed as held back are
// answered only when released.
class GeneratedTiles : public ITileSource {
 public:
  std::set<std::tuple<int, int, int>> HeldBack;

  std::string Id() const override { return "gallery"; }
  std::optional<std::string> Attribution() const override { return std::nullopt; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 6; }

  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord tile, base::CancellationToken) override {
    std::lock_guard lock(mutex_);
    if (!HeldBack.contains({tile.Z, tile.X, tile.Y}))
      return base::FromResult<std::optional<TileBytes>>(Paint(tile));
    auto held = std::make_shared<base::TaskCompletionSource<std::optional<TileBytes>>>();
    held_.emplace_back(tile, held);
    return held->GetTask();
  }

  void Release(const TileCoord& tile) {
    std::lock_guard lock(mutex_);
    for (auto& [waiting, completion] : held_)
      if (waiting == tile) completion->TrySetResult(Paint(tile));
  }

  static TileBytes Paint(const TileCoord& tile) {
    auto surface = gfx::Surface::Create(256, 256);
    gfx::Canvas& canvas = surface->Canvas();
    const bool even = tile.Z % 2 == 0;
    const gfx::Color fields[] = {even ? 0xFF6F8F4Au : 0xFFB07840u, even ? 0xFF8FA85Cu : 0xFFC99A5Eu,
                                 even ? 0xFF5E7A3Fu : 0xFF9A6535u, even ? 0xFFA3B86Eu : 0xFFD8B27Au};
    for (int i = 0; i < 4; ++i) {
      const float x = (i % 2) * 128.0f, y = (i / 2) * 128.0f;
      canvas.DrawRect(gfx::Rect::FromXYWH(x, y, 128, 128), gfx::FillPaint(fields[(i + tile.X + tile.Y) % 4]));
    }
    gfx::Paint road = gfx::StrokePaint(0xFFF2EEE4, 6);
    canvas.DrawLine(0, 128, 256, 128, road);
    canvas.DrawLine(128, 0, 128, 256, road);
    canvas.DrawRect(gfx::Rect::FromXYWH(1, 1, 254, 254), gfx::StrokePaint(0xFF1E2A36, 2));
    gfx::Font font = Theme::Current()->Typography.BoldFont(22);
    const std::string label = tile.ToString();
    canvas.DrawRect(gfx::Rect::FromXYWH(40, 100, 176, 56), gfx::FillPaint(0xE0FFFFFF));
    canvas.DrawText(label, 128, 136, gfx::TextAlign::Center, font, gfx::FillPaint(0xFF1E2A36));
    auto png = surface->EncodePng();
    return TileBytes(png.begin(), png.end());
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<TileCoord, std::shared_ptr<base::TaskCompletionSource<std::optional<TileBytes>>>>>
      held_;
};

// Draws one half of the view in a style: tiles of zoom 10 with a held-back block showing the zoom-9
// quarters that stand in for them, and one tile half faded in over its ancestor.
void DrawHalf(gfx::Canvas& canvas, const gfx::Rect& view, const gfx::Rect& clip,
              const RasterTileStyle& style) {
  const GeoPoint centre{26.12, -80.14};
  auto source = std::make_shared<GeneratedTiles>();
  RasterTileLayer layer;
  layer.SetSource(source);
  layer.SetStyle(style);
  // Zoom 9 first, so its tiles are held when the zoom-10 tiles are missing; the frames before the last
  // go to a scratch surface.
  auto scratch = gfx::Surface::Create(static_cast<int>(view.Right), static_cast<int>(view.Bottom));
  layer.Draw({view, 9, centre}, scratch->Canvas());
  const TileGrid grid = TileGrid::For({view, 10.5, centre}, 0, 19);
  const TileCoord first = grid.Tiles().front().Tile;
  const TileCoord fading{10, first.X + 1, first.Y + 2};
  for (int dx = 0; dx < 2; ++dx)
    for (int dy = 0; dy < 2; ++dy)
      source->HeldBack.insert({10, first.X + (clip.Left > 0 ? 4 : 0) + dx, first.Y + dy});
  source->HeldBack.insert({fading.Z, fading.X, fading.Y});

  layer.Draw({view, 10.5, centre}, scratch->Canvas());
  bool arrived = false;
  auto subscription = layer.TileLoaded.SubscribeScoped([&](TileCoord tile) { arrived |= tile == fading; });
  source->Release(fading);
  for (int i = 0; i < 2000 && !arrived; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    layer.Update(0);
  }
  layer.Update(0.125f);
  canvas.Save();
  canvas.ClipRect(clip);
  canvas.DrawRect(view, gfx::FillPaint(0xFFF4F1EA));
  layer.Draw({view, 10.5, centre}, canvas);
  canvas.Restore();
}

void MapsSheet(const std::string& outDir) {
  auto theme = Theme::Current();
  Sheet sheet(1280, 860, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Raster tile layer at zoom 10.5 (zoom-10 tiles of 362 px): streets | aerials", 10, 12, 16,
              std::nullopt, false, true);
  const gfx::Rect view = gfx::Rect::FromXYWH(0, 40, 1280, 820);
  DrawHalf(sheet.Canvas(), view, gfx::Rect::FromXYWH(0, 40, 640, 820), RasterTileStyle::Streets);
  DrawHalf(sheet.Canvas(), view, gfx::Rect::FromXYWH(640, 40, 640, 820), RasterTileStyle::Aerials);
  sheet.Canvas().DrawLine(640, 40, 640, 860, gfx::StrokePaint(0xFF1E2A36, 2));
  sheet.Save(outDir, "maps-tiles.png");
}

const SheetRegistration registered("maps-tiles", &MapsSheet);

}  // namespace
}  // namespace gallery
