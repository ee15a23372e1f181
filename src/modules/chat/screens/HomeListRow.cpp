/*
 * Shows a row of optional glyph, title and right-aligned detail, and turns a pointer release or a
 * plain Enter or Space into Clicked. The texts are child labels placed by Layout, while OnDraw
 * paints the glyph itself, so the two have to agree on the space it takes.
 */
#include "modules/chat/screens/HomeListRow.h"

#include <algorithm>

#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/Label.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

HomeListRow::HomeListRow(tirsane::IconGlyph glyph, std::string title, std::string detail) : glyph_(glyph) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  SetCornerRadius(6);
  title_ = std::make_shared<tirsane::Label>();
  title_->SetText(std::move(title));
  title_->SetFontSize(12.5f);
  title_->SetColor(colors.Text);
  detail_ = std::make_shared<tirsane::Label>();
  detail_->SetText(std::move(detail));
  detail_->SetFontSize(11.5f);
  detail_->SetColor(colors.TextMuted);
  // The row takes the pointer, so a press on either text is a press on the row.
  title_->SetIsHitTestVisible(false);
  detail_->SetIsHitTestVisible(false);
  AddChild(title_);
  AddChild(detail_);
  SetIsFocusable(true);
}

tirsane::gfx::Color HomeListRow::ResolveBackground(const tirsane::ColorTokens& colors) const {
  if (IsHovered() || title_->IsHovered() || detail_->IsHovered()) return colors.ControlDisabled;
  return tirsane::gfx::Colors::Transparent;
}

void HomeListRow::Layout() {
  const Rect b = Bounds();
  // The detail is measured first and the title gets what is left. In a row 300 wide with detail
  // text of 50, the detail starts at 236 and a title beside a glyph runs from 32 to 226.
  const float detailWidth = ChatTextWidth(detail_->Text(), 11.5f) + 4;
  const float detailLeft = b.Right - 10 - detailWidth;
  Place(*detail_, Rect::FromXYWH(detailLeft, b.Top + 7, detailWidth, 16));
  const float titleLeft = b.Left + 10 + (glyph_ != tirsane::IconGlyph::None ? 22.0f : 0.0f);
  // In a narrow row the difference can be negative, so the title shrinks to nothing instead.
  Place(*title_, Rect::FromXYWH(titleLeft, b.Top + 6, std::max(0.0f, detailLeft - 10 - titleLeft), 18));
  tirsane::Panel::Layout();
}

void HomeListRow::OnDraw(tirsane::gfx::Canvas& canvas) {
  // The panel draws first, so the glyph lands on top of its background.
  tirsane::Panel::OnDraw(canvas);
  if (glyph_ == tirsane::IconGlyph::None) return;
  const Rect b = Bounds();
  tirsane::IconRenderer::Draw(canvas, glyph_,
                              Rect::FromXYWH(b.Left + 10, b.Top + (b.Height() - 14) / 2, 14, 14),
                              tirsane::Theme::Current()->Colors.TextMuted, 1.6f);
}

void HomeListRow::OnPointerUp(const tirsane::PointerEvent& e) {
  tirsane::Panel::OnPointerUp(e);
  Clicked.Invoke();
}

bool HomeListRow::OnKeyDown(const tirsane::KeyEvent& e) {
  // Enter or Space with a modifier is left to the panel, like every other key.
  if ((e.Key != tirsane::Key::Enter && e.Key != tirsane::Key::Space) ||
      e.Modifiers != tirsane::KeyModifiers::None)
    return tirsane::Panel::OnKeyDown(e);
  Clicked.Invoke();
  return true;
}

}  // namespace modules::chat
