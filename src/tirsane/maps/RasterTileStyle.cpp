/*
 * Turns a style's greyscale, brightness and contrast into one colour matrix and gives the style a
 * text form, alongside two presets.
 */
#include "tirsane/maps/RasterTileStyle.h"

#include <algorithm>

#include "base/RecordText.h"
#include "base/RoundTrip.h"

namespace tirsane::maps {

// The values follow the order of the struct's fields, so reordering those would change the
// presets.
const RasterTileStyle RasterTileStyle::Streets{0.6f, 0.7f, 0.75f, 0.9f, 0.35f, 1.0f};
const RasterTileStyle RasterTileStyle::Aerials{0.9f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f};

gfx::ColorMatrix RasterTileStyle::ColorMatrix() const {
  // Rec. 709 luminance weights: full greyscale turns each pixel into its luminance.
  const float g = std::clamp(Grayscale, 0.0f, 1.0f), s = 1 - g;
  // Brightness applies before contrast, and t keeps mid-grey in place: contrast 0.9 at brightness
  // 1 gives 0.5 × 0.9 + 0.05 = 0.5. In each colour row the three factors sum to k, so greys stay
  // grey at any Grayscale.
  const float k = Brightness * Contrast, t = (1 - Contrast) / 2;
  return gfx::ColorMatrix({
      k * (0.2126f + 0.7874f * s),
      k * (0.7152f - 0.7152f * s),
      k * (0.0722f - 0.0722f * s),
      0,
      t,
      k * (0.2126f - 0.2126f * s),
      k * (0.7152f + 0.2848f * s),
      k * (0.0722f - 0.0722f * s),
      0,
      t,
      k * (0.2126f - 0.2126f * s),
      k * (0.7152f - 0.7152f * s),
      k * (0.0722f + 0.9278f * s),
      0,
      t,
      0,
      0,
      0,
      1,
      0,
  });
}

std::string RasterTileStyle::ToString() const {
  return base::RecordText("RasterTileStyle")
      .Add("Opacity", base::FormatRoundTrip(Opacity))
      .Add("Grayscale", base::FormatRoundTrip(Grayscale))
      .Add("Brightness", base::FormatRoundTrip(Brightness))
      .Add("Contrast", base::FormatRoundTrip(Contrast))
      .Add("GroundOpacity", base::FormatRoundTrip(GroundOpacity))
      .Add("BasemapLineOpacity", base::FormatRoundTrip(BasemapLineOpacity))
      .Add("IsFiltered", IsFiltered())
      .Build();
}

}  // namespace tirsane::maps
