#include "tirsane/maps/LabelSprites.h"

#include <cmath>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::maps {
namespace {

// Fine enough that a glyph the drawing library puts on a whole pixel lands on the pixel it would have
// drawn straight onto the canvas, bar one within a two-thousandth of a pixel of the halfway mark.
constexpr int kLabelPhases = 1024;
// A panning map keeps reusing the pictures of the labels in view; past this many bytes of pictures,
// start over rather than grow.
constexpr size_t kMostLabelBytes = 8u << 20;
// Past this many device pixels a side, a picture costs more than drawing the label.
constexpr float kLargestLabelSide = 1024;

}  // namespace

void LabelSprites::Draw(gfx::Canvas& canvas, const Look& look, gfx::Point at, const gfx::Rect& extent,
                        const std::function<void(gfx::Canvas&)>& paint) {
  const gfx::Matrix m = canvas.TotalMatrix();
  const gfx::Point device = m.MapPoint(at);
  const float scale = m.ScaleX;
  const bool even = m.SkewX == 0 && m.SkewY == 0 && scale > 0 && scale == m.ScaleY;
  // How far the drawing reaches from the anchor, in device pixels, with a pixel for the phase.
  const float left = std::floor((extent.Left - at.X) * scale) - 1,
              top = std::floor((extent.Top - at.Y) * scale) - 1;
  const float width = std::ceil((extent.Right - at.X) * scale) + 2 - left,
              height = std::ceil((extent.Bottom - at.Y) * scale) + 2 - top;
  // A recorded frame is checked for what its text shows, so the label is drawn where the recorder sees it.
  if (canvas.Recorder() || !even || !(std::abs(device.X) < 1e7f) || !(std::abs(device.Y) < 1e7f) ||
      !(width >= 1) || !(height >= 1) || !(width <= kLargestLabelSide) || !(height <= kLargestLabelSide)) {
    paint(canvas);
    return;
  }
  // The position to the nearest phase step, split into a whole pixel and the phase within it.
  const double ex = std::round(static_cast<double>(device.X) * kLabelPhases);
  const double ey = std::round(static_cast<double>(device.Y) * kLabelPhases);
  const double wholeX = std::floor(ex / kLabelPhases), wholeY = std::floor(ey / kLabelPhases);
  const Key key{look, scale, static_cast<int>(ex - wholeX * kLabelPhases),
                static_cast<int>(ey - wholeY * kLabelPhases)};
  Sprite sprite;
  {
    std::lock_guard lock(mutex_);
    if (auto found = sprites_.find(key); found != sprites_.end()) sprite = found->second;
  }
  if (!sprite.Picture) {
    auto surface = gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height));
    gfx::Canvas& picture = surface->Canvas();
    // The anchor lands at its phase within the pixel `-left, -top` of the picture, the label at the
    // canvas's scale around it.
    picture.Translate(-left + static_cast<float>(key.PhaseX) / kLabelPhases,
                      -top + static_cast<float>(key.PhaseY) / kLabelPhases);
    picture.Scale(scale);
    picture.Translate(-at.X, -at.Y);
    paint(picture);
    sprite = {surface->Snapshot(), static_cast<int>(left), static_cast<int>(top)};
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    std::lock_guard lock(mutex_);
    if (bytes_ + bytes > kMostLabelBytes) {
      sprites_.clear();
      bytes_ = 0;
    }
    auto [slot, added] = sprites_.try_emplace(key, sprite);
    if (added) bytes_ += bytes;
    sprite = slot->second;
  }
  const int saved = canvas.Save();
  canvas.ResetMatrix();
  canvas.DrawImage(*sprite.Picture, gfx::Rect::FromXYWH(static_cast<float>(wholeX + sprite.Left),
                                                        static_cast<float>(wholeY + sprite.Top),
                                                        static_cast<float>(sprite.Picture->Width()),
                                                        static_cast<float>(sprite.Picture->Height())));
  canvas.RestoreToCount(saved);
}

int LabelSprites::Count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(sprites_.size());
}

size_t LabelSprites::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<std::string>{}(key.Label.Text);
  auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
  mix(key.Label.Typeface);
  mix(std::hash<float>{}(key.Label.Size));
  mix(key.Label.FontFlags);
  mix(key.Label.Halo);
  mix(key.Label.Ink);
  mix(std::hash<float>{}(key.Label.Angle));
  mix(std::hash<float>{}(key.Scale));
  mix(static_cast<size_t>(key.PhaseX * kLabelPhases + key.PhaseY));
  return hash;
}

}  // namespace tirsane::maps
