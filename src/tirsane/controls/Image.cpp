#include "tirsane/controls/Image.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

std::shared_ptr<const gfx::Image> Image::Resolve() {
  if (bitmap_) return bitmap_;
  if (!source_ || source_->empty()) {
    resolvedSource_.reset();
    resolvedImage_.reset();
    return nullptr;
  }
  if (resolvedSource_ != source_) {
    // Nothing to ask without a loader: the source is still taken as resolved, to nothing, so a loader
    // that comes later is asked only once the source changes.
    const AssetLoader* loader = SceneAssetLoader();
    resolvedSource_ = source_;
    resolvedImage_ = loader && *loader ? (*loader)(*source_) : nullptr;
  }
  return resolvedImage_;
}

gfx::Rect Image::Destination(int imageWidth, int imageHeight) const {
  const gfx::Rect& b = Bounds();
  if (stretch_ == tirsane::Stretch::Fill) return b;
  float sx = b.Width() / static_cast<float>(imageWidth);
  float sy = b.Height() / static_cast<float>(imageHeight);
  float scale = stretch_ == tirsane::Stretch::None            ? 1
                : stretch_ == tirsane::Stretch::UniformToFill ? std::max(sx, sy)
                                                              : std::min(sx, sy);
  float w = static_cast<float>(imageWidth) * scale;
  float h = static_cast<float>(imageHeight) * scale;
  float x = b.Left + (b.Width() - w) / 2;
  float y = b.Top + (b.Height() - h) / 2;
  return gfx::Rect::FromXYWH(x, y, w, h);
}

void Image::OnDraw(gfx::Canvas& canvas) {
  auto image = Resolve();
  const gfx::Rect& b = Bounds();
  if (!image || image->Width() == 0 || image->Height() == 0 || b.Width() == 0 || b.Height() == 0) return;
  gfx::Rect dest = Destination(image->Width(), image->Height());

  int saved = canvas.Save();
  if (cornerRadius_ > 0) {
    canvas.ClipRoundRect(dest.Intersect(b), cornerRadius_, cornerRadius_, true);
  } else {
    canvas.ClipRect(b);
  }
  canvas.DrawImage(*image, dest, {gfx::FilterMode::Linear, gfx::MipmapMode::Linear});
  canvas.RestoreToCount(saved);
}

}  // namespace tirsane
