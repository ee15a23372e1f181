/*
 * Shows mask characters in place of the text until revealed, and divides the box into a text area
 * and an eye at the right. A press records which part it hit; the click that follows toggles the
 * reveal only for the eye.
 */
#include "tirsane/controls/PasswordBox.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

std::string PasswordBox::DisplayText() const {
  if (isRevealed_) return Text();
  // A lone surrogate as mask would not survive the trip to UTF-8; such a mask shows as U+FFFD.
  return base::Utf16ToUtf8(
      std::u16string(static_cast<std::size_t>(base::Utf16Length(Text())), maskCharacter_));
}

std::string PasswordBox::DisplayRange(int start, int count) const {
  if (isRevealed_) return TextBox::DisplayRange(start, count);
  // A negative count becomes an empty string; cast directly, it would be a huge length.
  return base::Utf16ToUtf8(std::u16string(static_cast<std::size_t>(std::max(count, 0)), maskCharacter_));
}

bool PasswordBox::OnKeyDown(const KeyEvent& e) {
  // Returns before the base box sees copy or cut.
  if (!isRevealed_ && e.IsShortcut() && (e.Key == Key::C || e.Key == Key::X)) return true;
  return TextBox::OnKeyDown(e);
}

void PasswordBox::OnPointerDown(const PointerEvent& e) {
  pressInRevealZone_ = e.Position.X >= RevealZoneLeft();
  if (!pressInRevealZone_) TextBox::OnPointerDown(e);
}

void PasswordBox::OnClick() {
  if (!pressInRevealZone_) return;
  isRevealed_ = !isRevealed_;
  // Cleared so that another click needs its own press on the eye to toggle again.
  pressInRevealZone_ = false;
}

void PasswordBox::OnDraw(gfx::Canvas& canvas) {
  TextBox::OnDraw(canvas);
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect& b = Bounds();
  const float centre = b.MidY();
  IconRenderer::Draw(canvas, IconGlyph::Eye,
                     gfx::Rect::FromLTRB(b.Right - 28, centre - 8, b.Right - 12, centre + 8),
                     isRevealed_ ? colors.Accent : colors.TextMuted, 1.5f);
}

}  // namespace tirsane
