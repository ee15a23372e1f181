#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/AsyncSemaphore.h"
#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/maps/ITileSource.h"
#include "tirsane/maps/MapViewport.h"
#include "tirsane/maps/RasterTileStyle.h"
#include "tirsane/maps/TileDiskCache.h"
#include "tirsane/maps/TileDrawCache.h"
#include "tirsane/maps/TileMemoryCache.h"
#include "tirsane/maps/TilePiece.h"

namespace tirsane::maps {

// A map's raster background: draws the tiles of the view it holds, asks for the others on background
// tasks, fills gaps with enlarged parts of coarser tiles it holds, fades arrivals in and cancels requests
// for tiles that left the view. Its state is the main thread's; loads touch only the provider, the disk
// cache and the fetch gate, never the layer, so the layer may go while they run.
class RasterTileLayer {
 public:
  using ImagePtr = std::shared_ptr<const gfx::Image>;
  static constexpr int MemoryCapacity = 256;

  RasterTileLayer();
  // Cancels the loads still running; they finish on their own and drop what they made.
  ~RasterTileLayer();
  RasterTileLayer(const RasterTileLayer&) = delete;
  RasterTileLayer& operator=(const RasterTileLayer&) = delete;

  const std::shared_ptr<ITileSource>& Source() const { return source_; }
  // Null switches the layer off. Another provider than the current one resets the layer.
  void SetSource(std::shared_ptr<ITileSource> source);
  const RasterTileStyle& Style() const { return style_; }
  void SetStyle(const RasterTileStyle& style) { style_ = style; }
  const std::shared_ptr<TileDiskCache>& DiskCache() const { return diskCache_; }
  // Used by loads started afterwards.
  void SetDiskCache(std::shared_ptr<TileDiskCache> diskCache) { diskCache_ = std::move(diskCache); }
  bool IsOn() const;

  // Once per frame, before drawing: advances the fade clock and takes in finished loads.
  void Update(float elapsedSeconds);
  // False when the layer is off. Draws nothing for an empty view rectangle.
  bool Draw(const MapViewport& view, gfx::Canvas& canvas);
  // Draw in two steps, for a frame drawn in bands: Prepare works out the tiles of the view (asking for
  // those it lacks, as Draw does) and returns what Draw returns; DrawPrepared draws what falls in
  // `part` (in the canvas's coordinates) of the pieces the last Prepare gave, and may run on several
  // threads at once, each with its own canvas, until the next Prepare.
  bool Prepare(const MapViewport& view);
  void DrawPrepared(gfx::Canvas& canvas, const gfx::Rect& part) const;
  // What the last Prepare gave, in drawing order.
  const std::vector<TilePiece>& Pieces() const { return pieces_; }

  int TileZoomFor(double zoom) const;
  // Fade-in progress of a tile, 0 … 1.
  float FadeOf(const TileCoord& tile) const;
  // Cancels every request and forgets every tile, missing and failed ones included.
  void Reset();

  base::Event<TileCoord> TileLoaded;
  // The provider's own error, once per tile.
  base::Event<TileCoord, std::exception_ptr> TileFailed;

 private:
  friend class RasterTileLayerTestAccess;

  struct Request {
    base::Task<ImagePtr> Load;
    std::unique_ptr<base::CancellationTokenSource> Cts;
  };
  using TileSet = std::unordered_set<TileCoord, TileCoordHash>;

  void Ask(const TileCoord& tile);
  std::exception_ptr Adopt(const TileCoord& tile, const base::Task<ImagePtr>& load, bool fade);
  static base::Task<ImagePtr> LoadAsync(std::shared_ptr<ITileSource> source,
                                        std::shared_ptr<TileDiskCache> disk,
                                        std::shared_ptr<base::AsyncSemaphore> gate, TileCoord tile,
                                        base::CancellationToken cancellation);
  static ImagePtr Decode(const TileBytes& bytes);
  // Null cancels everything.
  void CancelAllBut(const TileSet* keep);
  void PrepareStandIn(const TileCoord& tile, const gfx::Rect& square, uint8_t alpha);
  float FadeDuration() const;

  std::shared_ptr<ITileSource> source_;
  RasterTileStyle style_ = RasterTileStyle::Streets;
  std::shared_ptr<TileDiskCache> diskCache_;
  TileMemoryCache memory_{MemoryCapacity};
  TileDrawCache drawCache_;
  std::shared_ptr<base::AsyncSemaphore> gate_;
  std::unordered_map<TileCoord, Request, TileCoordHash> inFlight_;
  std::vector<base::Task<ImagePtr>> abandoned_;
  std::unordered_map<TileCoord, float, TileCoordHash> fadeStarts_;
  TileSet missing_;
  TileSet failed_;
  float clock_ = 0;
  // The tile side of the last frame: while it stands, tiles are drawn from copies scaled to it.
  double lastTileSize_ = 0;
  std::vector<TilePiece> pieces_;
};

}  // namespace tirsane::maps
