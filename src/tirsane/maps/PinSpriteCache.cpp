#include "tirsane/maps/PinSpriteCache.h"

#include <cmath>
#include <functional>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/MapDashEffects.h"

namespace tirsane::maps {
namespace {

constexpr int kPhases = 8;
// Looks × scales × phases stay in the hundreds in practice; past this, start over rather than grow.
constexpr size_t kMaxSprites = 4096;
constexpr float kMaxSpriteSide = 1024;

gfx::Paint Outline(gfx::Color color, float width, bool dotted = false) {
  gfx::Paint paint = gfx::StrokePaint(color, width);
  paint.Join = gfx::StrokeJoin::Round;
  paint.Cap = gfx::StrokeCap::Round;
  if (dotted) {
    paint.Cap = gfx::StrokeCap::Butt;
    paint.PathEffect = MapDashEffects::Get({2, 2});
  }
  return paint;
}

// How far the drawing reaches from the centre, in canvas units.
float Reach(const PinLook& look) {
  const float body = look.Shape == PinShape::Diamond ? 2 * look.Radius : look.Radius + 0.5f;
  return body + 0.8f;
}

bool Even(const gfx::Matrix& m) {
  return m.SkewX == 0 && m.SkewY == 0 && m.ScaleX > 0 && m.ScaleX == m.ScaleY;
}

// The nearest eighth of a device pixel to the point, split into a whole pixel and the phase within it.
struct Spot {
  double WholeX = 0, WholeY = 0;
  int PhaseX = 0, PhaseY = 0;
};

Spot SpotOf(gfx::Point device) {
  const double ex = std::round(static_cast<double>(device.X) * kPhases);
  const double ey = std::round(static_cast<double>(device.Y) * kPhases);
  const double wholeX = std::floor(ex / kPhases), wholeY = std::floor(ey / kPhases);
  return {wholeX, wholeY, static_cast<int>(ex - wholeX * kPhases), static_cast<int>(ey - wholeY * kPhases)};
}

}  // namespace

PinSpriteCache::PinSpriteCache() = default;
PinSpriteCache::~PinSpriteCache() = default;

void PinSpriteCache::Paint(gfx::Canvas& canvas, const PinLook& look, gfx::Point at) {
  const float r = look.Radius;
  switch (look.Shape) {
    case PinShape::Dot:
    case PinShape::HollowDot:
    case PinShape::DashedDot:
      canvas.DrawCircle(at.X, at.Y, r, gfx::FillPaint(look.Fill));
      canvas.DrawCircle(at.X, at.Y, r, Outline(look.Edge, 1.6f, look.Shape == PinShape::DashedDot));
      break;
    case PinShape::Diamond: {
      gfx::Path path;
      path.MoveTo(at.X, at.Y - 2 * r);
      path.LineTo(at.X + 2 * r, at.Y);
      path.LineTo(at.X, at.Y + 2 * r);
      path.LineTo(at.X - 2 * r, at.Y);
      path.Close();
      canvas.DrawPath(path, gfx::FillPaint(look.Fill));
      canvas.DrawPath(path, Outline(look.Edge, 1.5f));
      break;
    }
    case PinShape::Square: {
      const gfx::Rect square = gfx::Rect::FromXYWH(at.X - r - 0.5f, at.Y - r - 0.5f, 2 * r + 1, 2 * r + 1);
      canvas.DrawRoundRect(square, 2, 2, gfx::FillPaint(look.Fill));
      canvas.DrawRoundRect(square, 2, 2, Outline(look.Edge, 1.5f));
      break;
    }
    default:
      break;
  }
}

void PinSpriteCache::Draw(gfx::Canvas& canvas, const PinLook& look, gfx::Point at) {
  Stamp(canvas, Find(canvas.TotalMatrix(), look, at), look, at);
}

PinSpriteCache::Sprite PinSpriteCache::Find(const gfx::Matrix& m, const PinLook& look, gfx::Point at) {
  const gfx::Point device = m.MapPoint(at);
  // Far off any surface, or too big to be worth a picture: draw the shapes.
  if (!Even(m) || !(std::abs(device.X) < 1e8f) || !(std::abs(device.Y) < 1e8f) || !(look.Radius >= 0) ||
      !(Reach(look) * m.ScaleX < kMaxSpriteSide))
    return {};
  const Spot spot = SpotOf(device);
  return SpriteFor({look, m.ScaleX, spot.PhaseX, spot.PhaseY});
}

void PinSpriteCache::Stamp(gfx::Canvas& canvas, const Sprite& sprite, const PinLook& look, gfx::Point at) {
  if (!sprite.Picture) {
    Paint(canvas, look, at);
    return;
  }
  const gfx::Matrix m = canvas.TotalMatrix();
  const Spot spot = SpotOf(m.MapPoint(at));
  const auto side = static_cast<float>(sprite.Picture->Width());
  const auto left = static_cast<float>(spot.WholeX - sprite.Half),
             top = static_cast<float>(spot.WholeY - sprite.Half);
  // Under a plain translation the picture goes where the translation takes it, without saving and
  // restoring the canvas's state for every pin, when that lands it on the same whole pixel exactly.
  const float x = left - m.TransX, y = top - m.TransY;
  if (m.ScaleX == 1 && static_cast<double>(x) + m.TransX == left &&
      static_cast<double>(y) + m.TransY == top) {
    canvas.DrawImage(*sprite.Picture, gfx::Rect::FromXYWH(x, y, side, side));
    return;
  }
  const int saved = canvas.Save();
  canvas.ResetMatrix();
  canvas.DrawImage(*sprite.Picture, gfx::Rect::FromXYWH(left, top, side, side));
  canvas.RestoreToCount(saved);
}

const PinSpriteCache::Sprite& PinSpriteCache::SpriteFor(const Key& key) {
  if (auto found = sprites_.find(key); found != sprites_.end()) return found->second;
  if (sprites_.size() >= kMaxSprites) sprites_.clear();
  // A pixel of room past the reach for the antialiased edge, and one for the phase.
  const int half = static_cast<int>(std::ceil(Reach(key.Look) * key.Scale)) + 1;
  const int side = 2 * half + 2;
  auto surface = gfx::Surface::Create(side, side);
  gfx::Canvas& canvas = surface->Canvas();
  canvas.Translate(static_cast<float>(half) + static_cast<float>(key.PhaseX) / kPhases,
                   static_cast<float>(half) + static_cast<float>(key.PhaseY) / kPhases);
  canvas.Scale(key.Scale);
  Paint(canvas, key.Look, {0, 0});
  return sprites_.emplace(key, Sprite{surface->Snapshot(), half}).first->second;
}

size_t PinSpriteCache::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<int>{}(static_cast<int>(key.Look.Shape));
  auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
  mix(std::hash<uint32_t>{}(key.Look.Fill.Argb));
  mix(std::hash<uint32_t>{}(key.Look.Edge.Argb));
  mix(std::hash<float>{}(key.Look.Radius));
  mix(std::hash<float>{}(key.Scale));
  mix(std::hash<int>{}(key.PhaseX * kPhases + key.PhaseY));
  return hash;
}

}  // namespace tirsane::maps
