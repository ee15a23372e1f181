/*
 * Draws and animates a two-state switch whose knob position runs from 0 (off) to 1 (on). A click
 * or a plain Space flips isOn_ at once and raises Toggled; the picture follows later, as Update
 * eases knob_ towards the state and OnDraw reads it for both the knob's place and the track's
 * colour. Setting the state from code takes the same path through Update, without the event.
 * Layout adds the fixed height of an auto-sized switch.
 */
#include "tirsane/controls/ToggleSwitch.h"

#include <algorithm>
#include <optional>
#include <string>

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

ToggleSwitch::ToggleSwitch() {
  SetIsFocusable(true);
}

// The diameter is the track's shorter side less 6, so the default 40 by 22 track gives 16 and a
// radius of 8. A track thinner than 6 gives 0, not a negative radius; an explicit knob size is
// simply halved.
float ToggleSwitch::KnobRadius() const {
  if (knobSize_) return *knobSize_ / 2;
  float tw = trackWidth_.value_or(40);
  float th = trackHeight_.value_or(22);
  return std::max(0.0f, std::min(th, tw) - 6) / 2;
}

void ToggleSwitch::Update(float elapsedSeconds) {
  float target = isOn_ ? 1.0f : 0.0f;
  if (knob_ < 0) {
    knob_ = target;
  } else {
    // The slide uses the base duration, not a role, so menu and pane overrides leave it alone.
    knob_ = Animation::EaseTowards(knob_, target, elapsedSeconds, Theme::Current()->Motion.Normal);
  }
  hover_ = inputs::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void ToggleSwitch::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 28));
  }
  UiElement::Layout();
}

void ToggleSwitch::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float tw = trackWidth_.value_or(40);
  const float th = trackHeight_.value_or(22);
  const float cy = b.MidY();
  // Before the first update the knob already sits at its state's side.
  const float position = knob_ < 0 ? (isOn_ ? 1.0f : 0.0f) : knob_;

  gfx::Color track;
  if (enabled) {
    gfx::Color on =
        Animation::Lerp(c.Accent, inputs::HoverOf(c.Accent, c.AccentHover, c.TextOnAccent), hover_);
    gfx::Color off = Animation::Lerp(c.TrackBackground,
                                     inputs::HoverOf(c.TrackBackground, c.SurfaceHover, c.Text), hover_);
    // Both ends already include the hover tint, so blending them by position changes the colour in
    // step with the slide; a disabled switch skips this and takes its colour straight from the
    // state.
    track = Animation::Lerp(off, on, position);
  } else {
    track = isOn_ ? c.AccentDisabled : c.ControlDisabled;
  }
  gfx::Paint paint = gfx::FillPaint(track);
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(b.Left, cy - th / 2, b.Left + tw, cy + th / 2), th / 2, th / 2,
                       paint);

  // The knob travels between the centres of the pill's round ends: on the default track from 11 to
  // 29 pixels right of b.Left.
  const float kx = b.Left + th / 2 + position * (tw - th);
  const float kr = KnobRadius();
  paint.Color = enabled ? c.ThumbFill : c.TextDisabled;
  canvas.DrawCircle(kx, cy, kr, paint);
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = 1;
  paint.Color = enabled ? c.Border : c.BorderDisabled;
  canvas.DrawCircle(kx, cy, kr, paint);

  if (!text_.empty()) {
    gfx::Color color = enabled ? textColor_.value_or(c.Text) : c.TextDisabled;
    const gfx::Font font = theme.Typography.Font(fontSize_);
    const float left = b.Left + tw + 8;
    // Given room for its label, the switch keeps the label inside it, shortened as a label is; without
    // any, the label runs on as it always did.
    if (b.Right <= left) {
      inputs::DrawCentredText(canvas, text_, left, cy, font, color);
    } else if (const std::optional<std::string> shown = TextElide::Fit(text_, font, b.Right - left)) {
      inputs::DrawCentredText(canvas, *shown, left, cy, font, color);
    } else {
      gfx::DrawRecorder::Drop(canvas, text_, b);
    }
  }
}

bool ToggleSwitch::OnKeyDown(const KeyEvent& e) {
  if (e.Key != Key::Space || e.Modifiers != KeyModifiers::None) return false;
  OnClick();
  return true;
}

void ToggleSwitch::OnClick() {
  isOn_ = !isOn_;
  Toggled.Invoke(isOn_);
}

}  // namespace tirsane
