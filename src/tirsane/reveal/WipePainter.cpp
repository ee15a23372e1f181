/*
 * Draws an image through the pieces that ContentWipe::Strips returns for a progress value. Paint
 * maps each piece from bounds units to image pixels, then draws it sharp or, for blocks larger
 * than 1, hands it to DrawCoarse, which shrinks it into a small surface and enlarges the result.
 */
#include "tirsane/reveal/WipePainter.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/ImageTile.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/reveal/ContentWipe.h"

namespace tirsane::reveal {

namespace {

constexpr gfx::SamplingOptions kLinear{gfx::FilterMode::Linear, gfx::MipmapMode::None};
constexpr gfx::SamplingOptions kNearest{gfx::FilterMode::Nearest, gfx::MipmapMode::None};

std::uint8_t AlphaOf(float alpha) {
  // The negated test also sends NaN to 255; negative values end at 0.
  if (!(alpha < 1)) return 255;
  return static_cast<std::uint8_t>((alpha > 0 ? alpha : 0.0f) * 255.0f);
}

int BlockCount(float length, float block) {
  const float n = std::ceil(length / block);
  // A length of 100 with blocks of 8 gives 12.5, so 13 pixels. The cap applies while the value is
  // still a float, since converting one too large for int is undefined.
  return n > 1 ? static_cast<int>(std::min(n, 32767.0f)) : 1;
}

// The piece squeezed into a surface of one pixel per block, then stretched back without smoothing.
// False when the surface cannot be made, so the caller draws the piece sharp instead.
bool DrawCoarse(gfx::Canvas& canvas, const gfx::Image& content, const gfx::Rect& source,
                const ContentWipe::WipeStrip& strip, std::uint8_t alpha) {
  std::unique_ptr<gfx::Surface> surface;
  try {
    surface = gfx::Surface::Create(BlockCount(strip.Rect.Width(), strip.Block),
                                   BlockCount(strip.Rect.Height(), strip.Block));
  } catch (const base::Exception&) {
    return false;
  }
  const gfx::Rect whole{0, 0, static_cast<float>(surface->Width()), static_cast<float>(surface->Height())};
  surface->Canvas().DrawImageRect(content, source, whole, kLinear);
  auto coarse = surface->Snapshot();
  // Nearest sampling keeps each small pixel a flat block. The piece's alpha enters only here, not
  // in the shrinking draw, so it is not applied twice.
  gfx::ImageTile::Draw(canvas, *coarse, whole, strip.Rect, kNearest, alpha);
  return true;
}

}  // namespace

void WipePainter::Paint(gfx::Canvas* canvas, const gfx::Image* content, const gfx::Rect& bounds,
                        float progress, WipeStyle style, float scale, WipeDirection direction,
                        std::int32_t seed) {
  if (canvas == nullptr) throw base::ArgumentNullException("canvas");
  if (content == nullptr) throw base::ArgumentNullException("content");
  for (const auto& strip : ContentWipe::Strips(bounds, progress, style, direction, seed)) {
    // The image starts at the bounds' corner, so that offset goes before scaling: a piece at 50 in
    // bounds starting at 20, at scale 2, reads from pixel 60.
    const gfx::Rect source{(strip.Rect.Left - bounds.Left) * scale, (strip.Rect.Top - bounds.Top) * scale,
                           (strip.Rect.Right - bounds.Left) * scale,
                           (strip.Rect.Bottom - bounds.Top) * scale};
    const std::uint8_t alpha = AlphaOf(strip.Alpha);
    if (strip.Block > 1 && DrawCoarse(*canvas, *content, source, strip, alpha)) continue;
    gfx::ImageTile::Draw(*canvas, *content, source, strip.Rect, kLinear, alpha);
  }
}

}  // namespace tirsane::reveal
