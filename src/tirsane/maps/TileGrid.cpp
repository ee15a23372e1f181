/*
 * Works out which map tiles cover a view. For picks a whole tile zoom, scales the tile side to the
 * view's fractional zoom and stores the covered range of columns and rows; Count and Tiles then
 * read that range. The default range is empty, so each early return in For yields a grid without
 * tiles.
 */
#include "tirsane/maps/TileGrid.h"

#include <algorithm>
#include <cmath>

#include "tirsane/maps/WebMercator.h"

namespace tirsane::maps {

int TileGrid::TileZoomFor(double zoom, int minZoom, int maxZoom) {
  const int low = std::max(0, minZoom), high = std::max(minZoom, maxZoom);
  // Under the default rounding mode, 16.5 gives 16 and 17.5 gives 18.
  const double rounded = std::nearbyint(zoom);
  // NaN would pass through the clamp, and converting it to int is undefined.
  if (std::isnan(rounded)) return low;
  return static_cast<int>(std::clamp(rounded, static_cast<double>(low), static_cast<double>(high)));
}

TileGrid TileGrid::For(const MapViewport& view, int minZoom, int maxZoom) {
  TileGrid grid;
  grid.bounds_ = view.Bounds;
  grid.zoom_ = TileZoomFor(view.Zoom, minZoom, maxZoom);
  // Tile numbers are 32-bit: deeper pyramids do not exist.
  if (grid.zoom_ > 30) return grid;
  // A view at zoom 17.5 uses tile zoom 18, so tiles are drawn at about 181 pixels instead of 256.
  grid.tileSize_ = WebMercator::TileSize * std::exp2(view.Zoom - grid.zoom_);
  const double width = view.Bounds.Width(), height = view.Bounds.Height();
  const auto [cx, cy] = WebMercator::Project(view.Center, view.Zoom);
  // The view's top-left corner in world pixels at the view's zoom; Tiles subtracts it to get
  // canvas positions.
  grid.left0_ = cx - width / 2;
  grid.top0_ = cy - height / 2;
  const double s = grid.tileSize_;
  const double firstColumn = std::floor(grid.left0_ / s), lastColumn = std::floor((grid.left0_ + width) / s);
  // Rows outside the world are never drawn, so they need not be counted.
  const double worldRows = std::exp2(grid.zoom_);
  const double firstRow = std::max(0.0, std::floor(grid.top0_ / s));
  const double lastRow = std::min(worldRows - 1, std::floor((grid.top0_ + height) / s));
  const double columns = lastColumn - firstColumn + 1, rows = lastRow - firstRow + 1;
  // Checked while still in floating point, since non-finite or huge values cannot be converted to
  // integers.
  if (!std::isfinite(columns) || !std::isfinite(rows) || columns < 1 || rows < 1 || columns * rows > MaxTiles)
    return grid;
  grid.firstColumn_ = static_cast<long long>(firstColumn);
  grid.lastColumn_ = static_cast<long long>(lastColumn);
  grid.firstRow_ = static_cast<long long>(firstRow);
  grid.lastRow_ = static_cast<long long>(lastRow);
  return grid;
}

int TileGrid::Count() const {
  if (lastColumn_ < firstColumn_ || lastRow_ < firstRow_) return 0;
  return static_cast<int>((lastColumn_ - firstColumn_ + 1) * (lastRow_ - firstRow_ + 1));
}

std::vector<TileGrid::Placed> TileGrid::Tiles() const {
  std::vector<Placed> tiles;
  tiles.reserve(static_cast<size_t>(Count()));
  const long long world = 1LL << zoom_;
  const double s = tileSize_;
  for (long long column = firstColumn_; column <= lastColumn_; ++column) {
    // C++ remainders keep the sign, hence the added world: at zoom 2, column -1 gives (-1 + 4) % 4
    // = 3.
    const auto x = static_cast<std::int32_t>(((column % world) + world) % world);
    // Uses the unwrapped column, so repeats of the same tile land side by side rather than on top
    // of each other.
    const double left = bounds_.Left + column * s - left0_;
    for (long long row = firstRow_; row <= lastRow_; ++row) {
      const double top = bounds_.Top + row * s - top0_;
      tiles.push_back({{zoom_, x, static_cast<std::int32_t>(row)},
                       gfx::Rect::FromLTRB(static_cast<float>(left), static_cast<float>(top),
                                           static_cast<float>(left + s), static_cast<float>(top + s))});
    }
  }
  return tiles;
}

}  // namespace tirsane::maps
