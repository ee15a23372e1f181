#pragma once

#include <string>

namespace tirsane::maps {

// A label candidate collected while the layers draw, placed afterwards by priority.
struct PendingLabel {
  std::string Text;
  float X = 0;  // anchor: the centre when Centered, else the left edge
  float Y = 0;  // baseline
  bool Mono = false;
  bool Muted = false;
  int Layer = 0;  // index in the map's Layers
  bool Selected = false;
  bool Centered = false;
  float Angle = 0;      // degrees about (X, Y)
  float RunLength = 0;  // the segment a line label sits on; infinite for areas and pins

  bool operator==(const PendingLabel&) const = default;
};

}  // namespace tirsane::maps
