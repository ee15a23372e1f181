/*
 * Places and draws the bordered cards of the settings page. SurfaceCard::Layout gives the padded
 * inner rectangle to the placer callback, or stacks the children itself when there is none, and
 * then runs the panel's own layout. ContentCard and GrantsCard reuse all of that and differ in the
 * placer their constructors install and in their background.
 */
#include "modules/chat/screens/settings/SettingsCards.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/ColorTokens.h"

namespace modules::chat {

using tirsane::gfx::Rect;

SurfaceCard::SurfaceCard() {
  SetCornerRadius(10);
  SetPadding(padding_);
  SetBorderWidth(1);
  SetElevated(false);
}

Rect SurfaceCard::Inner() const {
  const Rect& b = Bounds();
  return Rect::FromXYWH(b.Left + padding_, b.Top + padding_, std::max(0.0f, b.Width() - 2 * padding_),
                        std::max(0.0f, b.Height() - 2 * padding_));
}

void SurfaceCard::Layout() {
  const Rect inner = Inner();
  if (placer_) {
    placer_(inner);
  } else {
    float y = inner.Top;
    for (const auto& child : Children()) {
      LatchSizeRequest(*child);
      // A child that asks for less than 18 still gets 18, so with the gap of 12 two such children
      // start 30 apart.
      const float height = std::max(18.0f, child->SizeRequest().Height);
      Place(*child, Rect::FromXYWH(inner.Left, y, inner.Width(), height));
      y += height + 12;
    }
  }
  tirsane::Panel::Layout();
}

void SurfaceCard::Draw(tirsane::gfx::Canvas& canvas) {
  if (!clipsChildren_) {
    tirsane::Card::Draw(canvas);
    return;
  }
  // This path does not go through Card::Draw, so it tests size and visibility itself before
  // drawing.
  const Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  canvas.Save();
  canvas.ClipRect(Inner());
  for (const auto& child : Children()) child->Draw(canvas);
  canvas.Restore();
}

tirsane::gfx::Color SurfaceCard::ResolveBorderColor(const tirsane::ColorTokens& colors) const {
  return accent_ ? colors.Accent : colors.Border;
}

ContentCard::ContentCard() {
  // An empty placer still counts as set, so Layout skips the stacking and leaves the children's
  // bounds alone.
  SetChildPlacer([](const Rect&) {});
}

tirsane::gfx::Color ContentCard::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return colors.ControlDisabled;
}

GrantsCard::GrantsCard() {
  SetCornerRadius(8);
  SetChildPlacer([this](const Rect&) {
    CheckDrawThread();
    const Rect& b = Bounds();
    float top = b.Top + 6;
    for (const auto& child : Children()) {
      // The max keeps the right edge from falling left of the left one on a card narrower than 12.
      Place(*child, Rect::FromLTRB(b.Left + 6, top, std::max(b.Left + 6, b.Right - 6), top + RowHeight));
      top += RowHeight;
    }
  });
}

tirsane::gfx::Color GrantsCard::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return colors.ControlDisabled;
}

}  // namespace modules::chat
