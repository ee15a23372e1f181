/*
 * Keeps one finished picture of the map's layers in an off-screen surface and copies it onto the
 * frame's canvas for as long as its key compares equal. A frame tries TryDraw first; on nullptr it
 * calls Draw, and after a true result Commit. Draw drops the old key before it touches the
 * surface, so a drawing that is never committed cannot be copied by a later TryDraw.
 */
#include "tirsane/maps/MapLayerRaster.h"

#include <cmath>

#include "tirsane/gfx/CanvasBands.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::maps {
namespace {

constexpr float kMaxSide = 32767;

}  // namespace

MapLayerRaster::MapLayerRaster() = default;
MapLayerRaster::~MapLayerRaster() = default;

const MapLayerRaster::Outcome* MapLayerRaster::TryDraw(gfx::Canvas& canvas, const Key& key) {
  if (!kept_ || !key_ || !(*key_ == key)) return nullptr;
  Blit(canvas);
  return &outcome_;
}

bool MapLayerRaster::Draw(const Key& key, const BandPainter& paint) {
  key_.reset();
  kept_ = false;
  const gfx::Matrix& m = key.Device;
  // Only a scale and a translation keep pixel edges on pixel edges.
  if (m.SkewX != 0 || m.SkewY != 0 || !(m.ScaleX > 0) || !(m.ScaleY > 0)) return false;
  const gfx::Rect device = m.MapRect(key.Bounds);
  if (!std::isfinite(device.Left) || !std::isfinite(device.Top) || !std::isfinite(device.Right) ||
      !std::isfinite(device.Bottom))
    return false;
  // Rounds outwards to whole device pixels: edges at 10.25 and 20.5 give left 10 and width 11.
  // Empty bounds can give a width of 0, which is refused below.
  const float left = std::floor(device.Left), top = std::floor(device.Top);
  const float width = std::ceil(device.Right) - left, height = std::ceil(device.Bottom) - top;
  if (!(width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide)) return false;
  if (!surface_ || surface_->Width() != static_cast<int>(width) ||
      surface_->Height() != static_cast<int>(height))
    surface_ = gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height));
  left_ = static_cast<int>(left);
  top_ = static_cast<int>(top);

  gfx::Canvas& canvas = surface_->Canvas();
  canvas.RestoreToCount(1);
  // The whole pixels moved, the fractions kept: the layers land where they would on the target.
  gfx::Matrix shifted = m;
  // With a translation of 10.25 and left at 10, 0.25 remains.
  shifted.TransX -= left;
  shifted.TransY -= top;
  canvas.SetMatrix(shifted);
  auto bands = gfx::CanvasBands::Split(canvas, gfx::CanvasBands::CountFor(surface_->Height()));
  if (!bands) return false;
  bands->Draw([&paint](gfx::Canvas& band, const gfx::Rect& bounds) {
    // A surface of the same size is reused with its old pixels, so each band starts by clearing
    // them.
    band.Clear();
    paint(band, bounds);
  });
  return true;
}

// Call only after a Draw that returned true: Blit uses the surface and offsets which that Draw
// set.
void MapLayerRaster::Commit(gfx::Canvas& canvas, Key key, Outcome outcome) {
  kept_ = true;
  key_ = std::move(key);
  outcome_ = std::move(outcome);
  Blit(canvas);
}

void MapLayerRaster::Blit(gfx::Canvas& canvas) const {
  const int saved = canvas.Save();
  // The offsets are already device pixels, so the canvas's own matrix must not apply to them.
  canvas.ResetMatrix();
  surface_->DrawOnto(canvas, static_cast<float>(left_), static_cast<float>(top_));
  canvas.RestoreToCount(saved);
}

}  // namespace tirsane::maps
