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
    const AssetLoader* loader = SceneAssetLoader();
    // Without a loader to ask there is no answer to keep: ask once one is there.
    if (!loader || !*loader) return nullptr;
    resolvedSource_ = source_;
    resolvedImage_ = (*loader)(*source_);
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
