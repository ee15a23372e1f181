#pragma once

#include <string>

#include "tirsane/gfx/ColorMatrix.h"

namespace tirsane::maps {

// How a layer draws its tiles, and how strongly the map view shows its basemap vector layers over them.
struct RasterTileStyle {
  // Alpha of the tiles, used clamped to 0 … 1.
  float Opacity = 1;
  // Desaturation, used clamped to 0 … 1: 0 full colour, 1 grey.
  float Grayscale = 0;
  // Factor on the colour channels.
  float Brightness = 1;
  // About mid-grey; 1 leaves the tiles unchanged.
  float Contrast = 1;
  // Factor the map view applies to its basemap polygon layers.
  float GroundOpacity = 1;
  // Factor the map view applies to its other basemap layers.
  float BasemapLineOpacity = 1;

  bool operator==(const RasterTileStyle&) const = default;

  // True when the tiles need a colour filter (a NaN counts as a change).
  bool IsFiltered() const { return !(Grayscale == 0) || !(Brightness == 1) || !(Contrast == 1); }
  gfx::ColorMatrix ColorMatrix() const;
  std::string ToString() const;

  static const RasterTileStyle Streets;
  static const RasterTileStyle Aerials;
};

}  // namespace tirsane::maps
