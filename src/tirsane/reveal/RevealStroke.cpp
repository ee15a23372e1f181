/*
 * Sets up a caller's paint for the reveal's lines. Without a colour of its own the pen reads the
 * current theme on each call, so a theme change shows at the next one.
 */
#include "tirsane/reveal/RevealStroke.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::reveal {

gfx::Paint& RevealStroke::Configure(gfx::Paint* paint, float opacity) const {
  if (paint == nullptr) throw base::ArgumentNullException("paint");
  paint->IsAntialias = true;
  paint->Style = gfx::PaintStyle::Stroke;
  paint->StrokeWidth = Width;
  paint->Cap = gfx::StrokeCap::Round;
  const gfx::Color color = Color ? *Color : Theme::Current()->Colors.Border;
  // NaN opacity clamps to nothing rather than reaching the integer conversion.
  const float clamped = opacity >= 0 ? std::min(opacity, 1.0f) : 0.0f;
  // The cast truncates: opacity 0.5 gives 127.5, stored as 127.
  paint->Color = color.WithAlpha(static_cast<uint8_t>(clamped * 255.0f));
  return *paint;
}

}  // namespace tirsane::reveal
