/*
 * Runs the base card layout, then replaces only the height, keeping position and width; a card
 * without children stays as laid out.
 */
#include "markup/frames/FittedCard.h"

namespace markup {

void FittedCard::Layout() {
  Card::Layout();
  if (Children().empty()) return;
  const tirsane::gfx::Rect& b = Bounds();
  SelfSize(*this, tirsane::gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(),
                                               Children().front()->SizeRequest().Height + allowance_));
}

}  // namespace markup
