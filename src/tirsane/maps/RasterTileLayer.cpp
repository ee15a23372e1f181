/*
 * Each frame starts with Update, which takes finished loads into the memory cache, and goes on
 * with Prepare, which turns the tiles of the view into an ordered list of pieces for DrawPrepared
 * to paint. A tile not in memory goes through Ask to LoadAsync, which reads the disk cache or
 * waits at the gate and fetches, then decodes. Adopt files the outcome as held, missing or failed.
 * Loads whose tile left the view move to abandoned_ until they finish, so their results do not
 * reach the memory cache.
 */
#include "tirsane/maps/RasterTileLayer.h"

#include <algorithm>
#include <cmath>

#include "tirsane/animation/FrameRequests.h"
#include "tirsane/maps/NullTileSource.h"
#include "tirsane/maps/TileGrid.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {
namespace {

// Scaled copies above this side would cost more memory than they save time.
constexpr double MaxScaledSide = 1024;

// The paint alpha of a tile: the product in 32-bit floats, rounded half to even (0.9 × 255 is 229.5 in
// float and gives 230).
uint8_t AlphaOf(float opacity, float fade) {
  // A half-faded tile at opacity 0.9 gives 114.75 and so 115. The clamp comes before the cast
  // because a float far outside 0 to 255 has no defined value as uint8_t.
  const float alpha = opacity * 255.0f * fade;
  return static_cast<uint8_t>(std::clamp(std::nearbyint(alpha), 0.0f, 255.0f));
}

// Whole pixels, so neighbouring tiles meet without a seam.
gfx::Rect Snapped(const gfx::Rect& square) {
  return gfx::Rect::FromLTRB(std::nearbyint(square.Left), std::nearbyint(square.Top),
                             std::nearbyint(square.Right), std::nearbyint(square.Bottom));
}

}  // namespace

// At least one slot, or a provider stating zero would leave loads waiting at the gate forever.
RasterTileLayer::RasterTileLayer()
    : source_(NullTileSource::Instance()),
      gate_(std::make_shared<base::AsyncSemaphore>(std::max(1, source_->MaxConcurrentFetches()))) {}

RasterTileLayer::~RasterTileLayer() {
  CancelAllBut(nullptr);
}

void RasterTileLayer::SetSource(std::shared_ptr<ITileSource> source) {
  if (!source) source = NullTileSource::Instance();
  if (source == source_) return;
  source_ = std::move(source);
  Reset();
}

bool RasterTileLayer::IsOn() const {
  return dynamic_cast<const NullTileSource*>(source_.get()) == nullptr;
}

int RasterTileLayer::TileZoomFor(double zoom) const {
  return TileGrid::TileZoomFor(zoom, source_->MinZoom(), source_->MaxZoom());
}

float RasterTileLayer::FadeDuration() const {
  return Theme::Current()->Motion.Slow;
}

float RasterTileLayer::FadeOf(const TileCoord& tile) const {
  const float duration = FadeDuration();
  auto found = fadeStarts_.find(tile);
  if (found == fadeStarts_.end() || duration <= 0) return 1;
  return std::clamp((clock_ - found->second) / duration, 0.0f, 1.0f);
}

void RasterTileLayer::Reset() {
  // Cancelling takes the loads out of inFlight_, so nothing from the former provider can enter the
  // emptied memory cache.
  CancelAllBut(nullptr);
  memory_.Clear();
  drawCache_.Clear();
  fadeStarts_.clear();
  missing_.clear();
  failed_.clear();
  // Loads still running keep the gate they started with.
  gate_ = std::make_shared<base::AsyncSemaphore>(std::max(1, source_->MaxConcurrentFetches()));
}

void RasterTileLayer::Update(float elapsedSeconds) {
  clock_ += elapsedSeconds;
  // A finished abandoned load goes, and with it the image it made and the error it ended with.
  std::erase_if(abandoned_, [](const base::Task<ImagePtr>& load) { return load.IsCompleted(); });

  std::vector<std::pair<TileCoord, std::exception_ptr>> failures;
  std::vector<TileCoord> arrivals;
  std::vector<TileCoord> finished;
  // Collected first because extracting from inFlight_ inside this loop would invalidate its
  // iterator.
  for (const auto& [tile, request] : inFlight_)
    if (request.Load.IsCompleted()) finished.push_back(tile);
  for (const TileCoord& tile : finished) {
    auto node = inFlight_.extract(tile);
    base::Task<ImagePtr> load = std::move(node.mapped().Load);
    if (auto error = Adopt(tile, load, true))
      failures.emplace_back(tile, error);
    else if (memory_.TryGet(tile))
      arrivals.push_back(tile);
  }

  const float duration = FadeDuration();
  std::erase_if(fadeStarts_, [&](const auto& entry) { return clock_ - entry.second >= duration; });
  if (!fadeStarts_.empty()) FrameRequests::Next();

  // Handlers run last, over local lists, so one that calls Reset or SetSource does not disturb the
  // loops above.
  for (const auto& [tile, error] : failures) TileFailed.Invoke(tile, error);
  for (const TileCoord& tile : arrivals) TileLoaded.Invoke(tile);
}

void RasterTileLayer::Ask(const TileCoord& tile) {
  // A missing or failed tile is not asked for again until Reset; a cancelled one is in none of
  // these sets and may be.
  if (inFlight_.contains(tile) || missing_.contains(tile) || failed_.contains(tile)) return;
  auto cts = std::make_unique<base::CancellationTokenSource>();
  const base::CancellationToken token = cts->Token();
  base::Task<ImagePtr> load;
  // LoadAsync reads the disk before its first wait, so with a disk cache the whole load starts on
  // a background task to keep that read off this thread.
  if (diskCache_) {
    load = base::Run([source = source_, disk = diskCache_, gate = gate_, tile,
                      token] { return LoadAsync(source, disk, gate, tile, token); },
                     token);
  } else {
    // Runs here until its first wait; nothing after that comes back to this thread.
    load = LoadAsync(source_, nullptr, gate_, tile, token);
  }
  // A load done at once is taken up in the same frame without a fade: Prepare looks in memory
  // again right after Ask. It raises no TileLoaded.
  if (load.IsCompleted()) {
    if (auto error = Adopt(tile, load, false)) TileFailed.Invoke(tile, error);
    return;
  }
  // A tile is taken up on a frame: its arrival wakes the window.
  load.OnCompleted([] { FrameRequests::Next(); });
  inFlight_.emplace(tile, Request{std::move(load), std::move(cts)});
}

std::exception_ptr RasterTileLayer::Adopt(const TileCoord& tile, const base::Task<ImagePtr>& load,
                                          bool fade) {
  if (load.IsCanceled()) return nullptr;
  if (load.IsFaulted()) {
    failed_.insert(tile);
    return load.Exception();
  }
  if (ImagePtr image = load.Result()) {
    memory_.Add(tile, std::move(image));
    if (fade) fadeStarts_[tile] = clock_;
  } else {
    missing_.insert(tile);
  }
  return nullptr;
}

// The parameters are taken by value, so the coroutine shares ownership of its provider, disk cache
// and gate even after the layer changes or is gone.
base::Task<RasterTileLayer::ImagePtr> RasterTileLayer::LoadAsync(std::shared_ptr<ITileSource> source,
                                                                 std::shared_ptr<TileDiskCache> disk,
                                                                 std::shared_ptr<base::AsyncSemaphore> gate,
                                                                 TileCoord tile,
                                                                 base::CancellationToken cancellation) {
  std::optional<TileBytes> bytes;
  if (disk) bytes = disk->TryRead(source->Id(), tile);
  if (!bytes) {
    // An error thrown by this wait leaves the function before the try, so Release runs only after
    // a wait that succeeded.
    auto waiting = gate->WaitAsync(cancellation);
    co_await waiting.ConfigureAwait(false);
    std::exception_ptr error;
    try {
      auto fetching = source->FetchAsync(tile, cancellation);
      bytes = co_await fetching.ConfigureAwait(false);
    } catch (...) {
      // Held until the slot is given back; a failed fetch would otherwise keep it and starve later
      // loads.
      error = std::current_exception();
    }
    gate->Release();
    if (error) std::rethrow_exception(error);
    if (bytes && disk) disk->Write(source->Id(), tile, *bytes);
  }
  if (!bytes) co_return nullptr;
  // Checked after the disk write, so a fetched tile is kept on disk even when its load was
  // cancelled meanwhile, while the decoding is spared.
  cancellation.ThrowIfCancellationRequested();
  co_return Decode(*bytes);
}

RasterTileLayer::ImagePtr RasterTileLayer::Decode(const TileBytes& bytes) {
  // Bounded like every picture from outside: one stating more pixels than a picture may have fails the
  // tile with the sentence saying so.
  return gfx::Image::FromEncodedFitting(bytes, MaxTileSide, MaxTileSide);
}

void RasterTileLayer::CancelAllBut(const TileSet* keep) {
  if (inFlight_.empty()) return;
  for (auto it = inFlight_.begin(); it != inFlight_.end();) {
    if (keep && keep->contains(it->first)) {
      ++it;
      continue;
    }
    it->second.Cts->Cancel();
    abandoned_.push_back(std::move(it->second.Load));
    it = inFlight_.erase(it);
  }
}

bool RasterTileLayer::Draw(const MapViewport& view, gfx::Canvas& canvas) {
  const bool on = Prepare(view);
  DrawPrepared(canvas, view.Bounds);
  return on;
}

bool RasterTileLayer::Prepare(const MapViewport& view) {
  pieces_.clear();
  if (!IsOn()) {
    CancelAllBut(nullptr);
    return false;
  }
  if (!(view.Bounds.Width() > 0) || !(view.Bounds.Height() > 0)) return true;

  const TileGrid grid = TileGrid::For(view, source_->MinZoom(), source_->MaxZoom());
  // Big views show more tiles than the usual capacity: keep every visible tile and its stand-ins, or
  // they would evict each other every frame and be fetched again forever.
  memory_.SetCapacity(std::max(MemoryCapacity, 2 * grid.Count()));
  const float opacity = std::clamp(style_.Opacity, 0.0f, 1.0f);
  // During a zoom the tile size changes from frame to frame and copies scaled to it would be used
  // once, so they are made only from the second frame at one size.
  const bool standing = grid.TileSize() == lastTileSize_ && grid.TileSize() <= MaxScaledSide;
  lastTileSize_ = grid.TileSize();
  const int scaledSide = static_cast<int>(std::ceil(grid.TileSize()));
  drawCache_.BeginFrame(style_.IsFiltered() ? std::optional(style_.ColorMatrix()) : std::nullopt);
  const gfx::SamplingOptions linear{gfx::FilterMode::Linear, gfx::MipmapMode::None};
  const uint8_t steadyAlpha = AlphaOf(opacity, 1);

  TileSet visible;
  for (const TileGrid::Placed& placed : grid.Tiles()) {
    const TileCoord& tile = placed.Tile;
    const gfx::Rect square = Snapped(placed.Square);
    visible.insert(tile);
    ImagePtr image = memory_.TryGet(tile);
    if (!image) {
      Ask(tile);
      image = memory_.TryGet(tile);
    }
    if (!image) {
      PrepareStandIn(tile, square, steadyAlpha);
      continue;
    }
    const float fade = FadeOf(tile);
    if (fade < 1) PrepareStandIn(tile, square, steadyAlpha);
    if (standing && fade >= 1) {
      // The alpha goes into the copy here, and source and destination have the same size, so
      // pixels map one to one. A side of 300.4 gives copies of 301 pixels, enough for squares
      // snapped to 300 or 301.
      ImagePtr scaled = drawCache_.Scaled(tile, image, scaledSide, steadyAlpha);
      pieces_.push_back(
          {std::move(scaled), gfx::Rect::FromXYWH(0, 0, square.Width(), square.Height()), square});
    } else {
      ImagePtr styled = drawCache_.Styled(tile, image);
      const gfx::Rect source = gfx::Rect::FromXYWH(0, 0, styled->Width(), styled->Height());
      pieces_.push_back({std::move(styled), source, square, linear, AlphaOf(opacity, fade)});
    }
  }
  // Only after the loop is the set complete; cancelling earlier would stop loads for tiles still
  // in view.
  CancelAllBut(&visible);
  drawCache_.EndFrame();
  return true;
}

void RasterTileLayer::DrawPrepared(gfx::Canvas& canvas, const gfx::Rect& part) const {
  for (const TilePiece& piece : pieces_) {
    const gfx::Rect& d = piece.Dest;
    if (!(d.Left < part.Right && part.Left < d.Right && d.Top < part.Bottom && part.Top < d.Bottom)) continue;
    canvas.DrawImageRect(*piece.Image, piece.Source, d, piece.Sampling, piece.Alpha);
  }
}

// Looks up to four zooms up for a held ancestor and takes the nearest; it starts no load, and
// finding none adds no piece.
void RasterTileLayer::PrepareStandIn(const TileCoord& tile, const gfx::Rect& square, uint8_t alpha) {
  const int lowest = std::max(0, source_->MinZoom());
  for (int i = 1; i <= 4; ++i) {
    if (tile.Z - i < lowest) return;
    // Each zoom up halves the coordinates: for zoom 10, X 13, Y 6 and i = 2 the ancestor is zoom
    // 8, X 3, Y 1. The low bits pick the part of it: in a 256-pixel image the part is 64 pixels
    // wide and starts at (64, 128).
    const TileCoord ancestor{tile.Z - i, tile.X >> i, tile.Y >> i};
    ImagePtr image = memory_.TryGet(ancestor);
    if (!image) continue;
    ImagePtr styled = drawCache_.Styled(ancestor, image);
    const float part = static_cast<float>(styled->Width()) / static_cast<float>(1 << i);
    const int mask = (1 << i) - 1;
    const gfx::Rect source = gfx::Rect::FromXYWH((tile.X & mask) * part, (tile.Y & mask) * part, part, part);
    pieces_.push_back(
        {std::move(styled), source, square, {gfx::FilterMode::Linear, gfx::MipmapMode::None}, alpha});
    return;
  }
}

}  // namespace tirsane::maps
