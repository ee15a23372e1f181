#pragma once

#include <vector>

#include "tirsane/gfx/Rect.h"
#include "tirsane/maps/MapViewport.h"
#include "tirsane/maps/TileCoord.h"

namespace tirsane::maps {

// Which tiles cover a view and where they go: the tile zoom drawn at the view's zoom, the tiles' side on
// screen, and each visible tile's square, columns left to right and rows top to bottom within each.
// Columns wrap around the world; rows above and below it are left out.
class TileGrid {
 public:
  struct Placed {
    TileCoord Tile;
    // In canvas coordinates, unrounded.
    gfx::Rect Square;
  };

  // The whole zoom drawn at a fractional one: rounded half to even, then clamped to the provider's range.
  static int TileZoomFor(double zoom, int minZoom, int maxZoom);
  static TileGrid For(const MapViewport& view, int minZoom, int maxZoom);

  int Zoom() const { return zoom_; }
  // The on-screen side of one tile: 256 × 2^(view zoom − tile zoom).
  double TileSize() const { return tileSize_; }
  // How many tiles Tiles() gives.
  int Count() const;
  std::vector<Placed> Tiles() const;

 private:
  // More than this many tiles in a view means a zoom far below the provider's range: nothing is drawn
  // rather than millions of specks.
  static constexpr double MaxTiles = 16384;

  gfx::Rect bounds_;
  int zoom_ = 0;
  double tileSize_ = 256;
  double left0_ = 0, top0_ = 0;
  long long firstColumn_ = 0, lastColumn_ = -1, firstRow_ = 0, lastRow_ = -1;
};

}  // namespace tirsane::maps
