/*
 * Turns a tone into a colour of the given theme at the moment of the call, first picking the base
 * colour and then scaling its alpha. Nothing is cached, so the result follows whichever theme is
 * passed in.
 */
#include "tirsane/maps/MapTones.h"

#include <algorithm>
#include <cmath>

#include "tirsane/animation/Animation.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::maps {
namespace {

gfx::Color BaseColor(MapTone tone, const ColorTokens& c) {
  switch (tone) {
    case MapTone::AppBackground:
      return c.AppBackground;
    case MapTone::Water:
      // Mixed from two theme colours, 0.45 of the way from Surface to Border.
      return Animation::Lerp(c.Surface, c.Border, 0.45f);
    case MapTone::Surface:
      return c.Surface;
    case MapTone::Border:
      return c.Border;
    case MapTone::Text:
      return c.Text;
    case MapTone::TextMuted:
      return c.TextMuted;
    case MapTone::TextDisabled:
      return c.TextDisabled;
    case MapTone::Accent:
      return c.Accent;
    case MapTone::AccentText:
      return c.AccentText;
    case MapTone::Selection:
      return c.Selection;
    case MapTone::StatusPass:
      return c.StatusPass;
    case MapTone::StatusPassText:
      return c.StatusPassText;
    case MapTone::StatusWarnText:
      return c.StatusWarnText;
    case MapTone::StatusFail:
      return c.StatusFail;
    case MapTone::StatusNew:
      return c.StatusNew;
    case MapTone::StatusMismatch:
      return c.StatusMismatch;
    default:
      // The alpha is 0, so no opacity can make it visible.
      return 0x00FFFFFF;
  }
}

}  // namespace

gfx::Color MapTones::Resolve(MapTone tone, const ThemeData& theme, float opacity) {
  const gfx::Color base = BaseColor(tone, theme.Colors);
  // std::clamp would let a NaN through, and converting that to uint8_t below is undefined.
  const float clamped = std::isnan(opacity) ? 0.0f : std::clamp(opacity, 0.0f, 1.0f);
  // An alpha of 255 at opacity 0.5 is 127.5 and becomes 128; 5 at 0.5 is 2.5 and becomes 2.
  const float alpha = std::nearbyint(static_cast<float>(base.Alpha()) * clamped);
  return base.WithAlpha(static_cast<uint8_t>(alpha));
}

}  // namespace tirsane::maps
