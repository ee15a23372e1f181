/*
 * Opens a menu below the button on a left press or a key, and paints the button to match its
 * hover, open and disabled states. Both input paths end in Open, which sets isOpen_; the callback
 * handed to MenuPopup clears it again. OnDraw only reads isOpen_ and hover_, so the hover fade
 * moves only as Update runs.
 */
#include "tirsane/controls/DropDownButton.h"

#include <algorithm>

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void DropDownButton::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void DropDownButton::OnPointerDown(const PointerEvent& e) {
  if (e.Button != PointerButton::Left) return;
  Open();
}

// IsDropDownKey is asked first because its key may come with a modifier, which the plain-key test
// below would turn away. False leaves the key unhandled.
bool DropDownButton::OnKeyDown(const KeyEvent& e) {
  if (!e.IsDropDownKey()) {
    if (e.Modifiers != KeyModifiers::None) return false;
    if (e.Key != Key::Enter && e.Key != Key::Space && e.Key != Key::Down) return false;
  }
  Open();
  return true;
}

void DropDownButton::Open() {
  if (isOpen_) return;
  // The callback may run after the button is gone, so it holds a weak pointer and does nothing
  // when the lock fails.
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  isOpen_ = MenuPopup::OpenBelow(*this, items_, fontSize_, [weakSelf] {
    if (auto self = weakSelf.lock()) static_cast<DropDownButton&>(*self).isOpen_ = false;
  });
}

void DropDownButton::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  bool enabled = IsEffectivelyEnabled();
  float radius = std::min(theme->CornerRadius.Medium, b.Height() / 2);
  gfx::Color fill =
      !enabled ? c.ControlDisabled
      : isOpen_
          ? detail::PressedOf(*theme, c.Surface, c.SurfacePressed, c.Text)
          : Animation::Lerp(c.Surface, detail::HoverOf(*theme, c.Surface, c.SurfaceHover, c.Text), hover_);
  canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(fill));
  canvas.DrawRoundRect(b, radius, radius, detail::StrokePaint(enabled ? c.Border : c.BorderDisabled, 1));
  // The text ends before the chevron: on a button too narrow for both it is shortened with an ellipsis
  // rather than drawn under the chevron.
  const gfx::Font font = theme->Typography.Font(fontSize_);
  // The room is the width less 44, so a button 120 wide leaves 76 for the text.
  if (const auto shown = TextElide::Fit(text_, font, b.Right - 26 - 4 - (b.Left + 14)))
    detail::DrawTextCentredV(canvas, *shown, b.Left + 14, b, font, enabled ? c.Text : c.TextDisabled);
  IconRenderer::Draw(canvas, isOpen_ ? IconGlyph::ChevronUp : IconGlyph::ChevronDown,
                     detail::GlyphSquare(b.Right - 26, b.MidY(), 14), enabled ? c.TextMuted : c.TextDisabled,
                     1.5f);
}

}  // namespace tirsane
