#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/Stretch.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A raster image in its bounds: a bitmap given directly, or an asset path the scene's asset loader
// turns into one.
class Image : public UiElement {
 public:
  // Asked of the scene's asset loader; a bitmap wins over it.
  const std::optional<std::string>& Source() const { return source_; }
  void SetSource(std::optional<std::string> value) { Assign(source_, std::move(value)); }
  const std::shared_ptr<const gfx::Image>& Bitmap() const { return bitmap_; }
  void SetBitmap(std::shared_ptr<const gfx::Image> value) { Assign(bitmap_, std::move(value)); }
  tirsane::Stretch Stretch() const { return stretch_; }
  void SetStretch(tirsane::Stretch value) { Assign(stretch_, value); }
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float value) { Assign(cornerRadius_, value); }

  void OnDraw(gfx::Canvas& canvas) override;
  // Where an image of that size lands for the current bounds and stretch (may overflow the bounds).
  gfx::Rect Destination(int imageWidth, int imageHeight) const;

 private:
  // The bitmap, or the loader's image for Source, asked once per change of Source (nothing without a
  // scene or loader, and not asked again until Source changes).
  std::shared_ptr<const gfx::Image> Resolve();

  std::optional<std::string> source_;
  std::shared_ptr<const gfx::Image> bitmap_;
  tirsane::Stretch stretch_ = tirsane::Stretch::Uniform;
  float cornerRadius_ = 0;
  std::optional<std::string> resolvedSource_;
  std::shared_ptr<const gfx::Image> resolvedImage_;
};

}  // namespace tirsane
