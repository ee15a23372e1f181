/*
 * Sizes a pill to its text and extras, and splits its clicks between the chip body and the ✕.
 * OnPointerDown records which part was pressed and OnClick acts on that record, so the press must
 * come first. MeasuredWidth, RemoveZoneLeft and OnDraw repeat the same glyph sizes and gaps, and
 * have to be changed together.
 */
#include "tirsane/controls/Chip.h"

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

float Chip::MeasuredWidth() const {
  gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
  // With the default padding of 12, text 40 wide gives 64; a glyph makes it 84 and the ✕ 108.
  float width = detail::TextWidth(text_, font) + 2 * paddingX_;
  if (glyph_ != IconGlyph::None) width += 20;
  if (isRemovable_) width += 24;
  return width;
}

float Chip::RemoveZoneLeft() const {
  // The ✕ is 14 wide and the zone starts 4 before it: with Right at 100 and padding 12, the ✕
  // begins at 74 and the zone at 70.
  return Bounds().Right - paddingX_ - 14 - 4;
}

void Chip::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void Chip::Layout() {
  const gfx::Rect& b = Bounds();
  // A chip the application parked with an empty rectangle stays hidden.
  if (!(b.Width() <= 0 && b.Height() <= 0)) {
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, MeasuredWidth(), pillHeight_));
  }
  UiElement::Layout();
}

void Chip::OnPointerDown(const PointerEvent& e) {
  // The zone has no right limit, so the padding beyond the ✕ belongs to it as well.
  pressInRemoveZone_ = isRemovable_ && e.Position.X >= RemoveZoneLeft();
}

void Chip::OnClick() {
  if (pressInRemoveZone_) {
    // Only raises the event; the chip does not hide or detach itself.
    Removed.Invoke();
  } else if (clicked_) {
    clicked_();
  }
}

void Chip::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  float radius = b.Height() / 2;

  if (filled_) {
    gfx::Color fill;
    if (!enabled) {
      fill = c.ControlDisabled;
    } else if (IsPressed()) {
      fill = detail::PressedOf(*theme, c.Surface, c.SurfacePressed, c.Text);
    } else {
      fill = Animation::Lerp(c.Surface, detail::HoverOf(*theme, c.Surface, c.SurfaceHover, c.Text), hover_);
    }
    canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(fill));
  }
  gfx::Color border = enabled ? borderColor_.value_or(c.Border) : c.BorderDisabled;
  canvas.DrawRoundRect(b, radius, radius, detail::StrokePaint(border, 1));

  gfx::Color ink = enabled ? textColor_.value_or(c.Text) : c.TextDisabled;
  float x = b.Left + paddingX_;
  if (glyph_ != IconGlyph::None) {
    IconRenderer::Draw(canvas, glyph_, detail::GlyphSquare(x, b.MidY(), 14), ink, 1.4f);
    // The 14 of the glyph plus a gap of 6, matching the 20 added in MeasuredWidth.
    x += 20;
  }
  gfx::Font font = theme->Typography.Font(fontSize_);
  detail::DrawTextCentredV(canvas, text_, x, b, font, ink);

  if (isRemovable_) {
    IconRenderer::Draw(canvas, IconGlyph::Close, detail::GlyphSquare(b.Right - paddingX_ - 14, b.MidY(), 14),
                       enabled ? c.TextMuted : c.TextDisabled, 1.4f);
  }
}

}  // namespace tirsane
