/*
 * Keeps a colour as hue, saturation and value, edits it by pointer and paints the square, bar and
 * markers from it. A press chooses the drag target, and Apply turns positions into components for
 * that target until the release. Painting and hit testing share SquareRect and HueBarRect, so a
 * marker lands where the pointer was. Because the components are stored rather than a colour,
 * dragging through black or grey keeps the hue.
 */
#include "tirsane/controls/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "tirsane/animation/Easing.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// Rounds to the nearest step, so 0.5 becomes 128, and clamps what falls outside the byte.
std::uint8_t Channel(float unit) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(unit * 255.0f), 0L, 255L));
}

}  // namespace

gfx::Color ColorPicker::HsvToColor(float hue, float saturation, float value) {
  const float s = Easing::Clamp01(saturation);
  const float v = Easing::Clamp01(value);
  // Saturation this close to zero is a grey, as the drawing library rounds it.
  if (s <= 1.0f / 4096) {
    const std::uint8_t grey = Channel(v);
    return gfx::Color::FromArgb(255, grey, grey, grey);
  }
  // A hue of 360 (the bottom of the bar) is red again.
  const float hx = (hue < 0 || hue >= 360 || std::isnan(hue)) ? 0 : hue / 60;
  // w is the sixth of the colour circle and f the place within it. Hue 90 gives hx 1.5, w 1 and f
  // 0.5; at full saturation and value q is 0.5, so the result is (128, 255, 0).
  const float w = std::floor(hx);
  const float f = hx - w;
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  float r, g, b;
  switch (static_cast<int>(w)) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return gfx::Color::FromArgb(255, Channel(r), Channel(g), Channel(b));
}

ColorPicker::Hsv ColorPicker::ColorToHsv(gfx::Color color) {
  const int r = color.Red(), g = color.Green(), b = color.Blue();
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  Hsv hsv;
  hsv.Value = static_cast<float>(max) / 255.0f;
  const int delta = max - min;
  // Greys and black leave here with hue and saturation 0, which also keeps max and delta above
  // zero in the divisions below.
  if (delta == 0) return hsv;
  hsv.Saturation = static_cast<float>(delta) / static_cast<float>(max);
  const float d = static_cast<float>(delta);
  float h;
  if (r == max) {
    h = static_cast<float>(g - b) / d;
  } else if (g == max) {
    h = 2 + static_cast<float>(b - r) / d;
  } else {
    h = 4 + static_cast<float>(r - g) / d;
  }
  h *= 60;
  // Reds leaning to blue come out negative: (255, 0, 128) gives about −30, which becomes 330.
  if (h < 0) h += 360;
  hsv.Hue = h;
  return hsv;
}

gfx::Color ColorPicker::Color() const {
  return HsvToColor(hue_, saturation_, value_);
}

void ColorPicker::SetColor(gfx::Color color) {
  CheckDrawThread();
  Hsv hsv = ColorToHsv(color);
  // A grey carries no hue, so setting one puts the hue back to 0.
  hue_ = hsv.Hue;
  saturation_ = hsv.Saturation;
  value_ = hsv.Value;
}

gfx::Rect ColorPicker::HueBarRect() const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromLTRB(b.Right - 18, b.Top, b.Right, b.Bottom);
}

gfx::Rect ColorPicker::SquareRect() const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromLTRB(b.Left, b.Top, b.Right - 28, b.Bottom);
}

void ColorPicker::OnPointerDown(const PointerEvent& e) {
  if (!IsEffectivelyEnabled()) return;
  // A press in the gap counts as the square, where Apply clamps it to full saturation.
  target_ = HueBarRect().Contains(e.Position.X, e.Position.Y) ? DragTarget::HueBar : DragTarget::Square;
  Apply(e.Position);
}

void ColorPicker::OnPointerMove(const PointerEvent& e) {
  // The target stays as pressed, so a drag that strays from the bar over the square still changes
  // the hue.
  if (IsPressed() && target_ != DragTarget::None) Apply(e.Position);
}

void ColorPicker::OnPointerUp(const PointerEvent&) {
  target_ = DragTarget::None;
}

void ColorPicker::Apply(gfx::Point position) {
  if (target_ == DragTarget::HueBar) {
    const gfx::Rect bar = HueBarRect();
    // Halfway down the bar is hue 180. The minimum of 1 avoids dividing by zero before the bar has
    // a height.
    hue_ = 360 * Easing::Clamp01((position.Y - bar.Top) / std::max(1.0f, bar.Height()));
  } else {
    const gfx::Rect square = SquareRect();
    saturation_ = Easing::Clamp01((position.X - square.Left) / std::max(1.0f, square.Width()));
    // Value runs upwards, so the top edge is 1 and the bottom 0.
    value_ = 1 - Easing::Clamp01((position.Y - square.Top) / std::max(1.0f, square.Height()));
  }
  ColorChanged.Invoke(Color());
}

void ColorPicker::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& c = Theme::Current()->Colors;
  const gfx::Rect square = SquareRect();
  const gfx::Rect bar = HueBarRect();

  gfx::Paint paint = gfx::FillPaint(gfx::Colors::Black);  // opaque: the shaders give the colour
  // Two layers make the square: white to the pure hue from left to right, then clear to black from
  // top to bottom.
  paint.Shader = gfx::Shader::CreateLinearGradient({square.Left, square.Top}, {square.Right, square.Top},
                                                   {gfx::Colors::White, HsvToColor(hue_, 1, 1)});
  canvas.DrawRoundRect(square, 6, 6, paint);
  paint.Shader = gfx::Shader::CreateLinearGradient({square.Left, square.Top}, {square.Left, square.Bottom},
                                                   {gfx::Color(0x00FFFFFF), gfx::Colors::Black});
  canvas.DrawRoundRect(square, 6, 6, paint);

  std::vector<gfx::Color> hues;
  // Between multiples of 60 a single channel changes, and linearly, so these seven stops are
  // enough for the whole ramp.
  for (int h = 0; h <= 360; h += 60) hues.push_back(HsvToColor(static_cast<float>(h % 360), 1, 1));
  paint.Shader = gfx::Shader::CreateLinearGradient({bar.Left, bar.Top}, {bar.Left, bar.Bottom}, hues);
  canvas.DrawRoundRect(bar, 5, 5, paint);
  // The disabled veil at the end reuses this paint and needs its plain colour, not the bar's
  // gradient.
  paint.Shader = nullptr;

  gfx::Paint outline = gfx::StrokePaint(c.Border, 1);
  canvas.DrawRoundRect(square, 6, 6, outline);
  canvas.DrawRoundRect(bar, 5, 5, outline);

  // The inverse of Apply: saturation 0.25 on a square 200 px wide puts the marker 50 px from its
  // left edge.
  const float mx = square.Left + saturation_ * square.Width();
  const float my = square.Top + (1 - value_) * square.Height();
  gfx::Paint marker = outline;
  marker.Color = gfx::Colors::White;
  marker.StrokeWidth = 2;
  canvas.DrawCircle(mx, my, 6, marker);
  // The dark ring keeps the white marker visible over pale colours.
  marker.Color = 0x66000000;
  marker.StrokeWidth = 1;
  canvas.DrawCircle(mx, my, 7.5f, marker);

  const float hy = bar.Top + hue_ / 360 * bar.Height();
  marker.Color = gfx::Colors::White;
  marker.StrokeWidth = 2.5f;
  canvas.DrawLine(bar.Left - 2, hy, bar.Right + 2, hy, marker);
  marker.Color = 0x66000000;
  marker.StrokeWidth = 1;
  canvas.DrawLine(bar.Left - 2, hy - 2, bar.Right + 2, hy - 2, marker);
  canvas.DrawLine(bar.Left - 2, hy + 2, bar.Right + 2, hy + 2, marker);

  if (!IsEffectivelyEnabled()) {
    paint.Color = c.AppBackground.WithAlpha(160);
    canvas.DrawRoundRect(Bounds(), 6, 6, paint);
  }
}

}  // namespace tirsane
