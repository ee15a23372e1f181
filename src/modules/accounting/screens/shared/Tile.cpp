#include "modules/accounting/screens/shared/Tile.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/PointerEvent.h"

namespace modules::accounting {

using tirsane::gfx::Rect;

Tile::Tile()
    : caption_(std::make_shared<tirsane::TextBlock>()),
      value_(std::make_shared<tirsane::TextBlock>()),
      hint_(std::make_shared<tirsane::TextBlock>()) {
  SetPadding(Inset);
  SetCornerRadius(8);
  SetBorderWidth(1);
  SetElevated(true);
  value_->SetFontSize(22);
  AddChild(caption_);
  AddChild(value_);
  AddChild(hint_);
}

void Tile::Layout() {
  const Rect& b = Bounds();
  const float inner = std::max(0.0f, b.Width() - 2 * Inset);
  const bool room = inner > 0 && b.Height() > 0;
  const float x = b.Left + Inset;
  const float y = b.Top + Inset;
  Place(*caption_, room ? Rect::FromXYWH(x, y, inner, 14) : Rect{});
  Place(*value_, room ? Rect::FromXYWH(x, y + 18, inner, 28) : Rect{});
  // A third line only where it fits under the value without crowding the card's edge.
  const bool hint = room && b.Height() - 2 * Inset >= 64;
  Place(*hint_, hint ? Rect::FromXYWH(x, y + 50, inner, 14) : Rect{});
  // The card's own pass without its padded placement: the children are where this put them.
  Panel::Layout();
}

void Tile::OnPointerUp(const tirsane::PointerEvent& e) {
  Card::OnPointerUp(e);
  if (Bounds().Contains(e.Position.X, e.Position.Y)) Clicked.Invoke();
}

}  // namespace modules::accounting
