#pragma once

namespace tirsane::gfx {

// Vertical metrics in pixels relative to the baseline, y growing downwards: Ascent and Top are
// negative (above the baseline), Descent and Bottom positive. So baseline = centre − (Ascent + Descent) / 2
// centres the ascent-to-descent box.
struct FontMetrics {
  float Top = 0;
  float Ascent = 0;
  float Descent = 0;
  float Bottom = 0;
  float Leading = 0;
  float CapHeight = 0;
  float XHeight = 0;
  float UnderlinePosition = 0;
  float UnderlineThickness = 0;
  bool operator==(const FontMetrics&) const = default;
};

}  // namespace tirsane::gfx
