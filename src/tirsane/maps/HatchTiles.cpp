#include "tirsane/maps/HatchTiles.h"

#include <functional>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::maps {
namespace {

// Periods, widths and colours stay few in practice; past this, start over rather than grow.
constexpr size_t kMostTiles = 512;

}  // namespace

std::shared_ptr<const gfx::Image> HatchTiles::Find(int period, int phase, float width, gfx::Color color) {
  const int steps = period * PhaseSteps;
  phase %= steps;
  if (phase < 0) phase += steps;
  const Key key{period, phase, width, color.Argb};
  if (auto found = tiles_.find(key); found != tiles_.end()) return found->second;
  if (tiles_.size() >= kMostTiles) tiles_.clear();
  auto surface = gfx::Surface::Create(period, period);
  // Lines from well outside the square on both sides, so every pixel sees the ones that reach it, with
  // the strokes the hatching is drawn with: round ends far away, coarse antialiasing.
  gfx::Path lines;
  const float p = static_cast<float>(period), at = static_cast<float>(phase) / PhaseSteps;
  for (int k = -2; k <= 3; ++k) {
    const float sum = at + static_cast<float>(k) * p;
    lines.MoveTo(sum + 2 * p, -2 * p);
    lines.LineTo(sum - 3 * p, 3 * p);
  }
  gfx::Paint paint = gfx::StrokePaint(color, width);
  paint.Join = gfx::StrokeJoin::Round;
  paint.Cap = gfx::StrokeCap::Round;
  paint.IsCoarseAntialias = true;
  surface->Canvas().DrawPath(lines, paint);
  return tiles_.emplace(key, surface->Snapshot()).first->second;
}

size_t HatchTiles::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<int>{}(key.Period);
  auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
  mix(std::hash<int>{}(key.Phase));
  mix(std::hash<float>{}(key.Width));
  mix(std::hash<std::uint32_t>{}(key.Color));
  return hash;
}

}  // namespace tirsane::maps
