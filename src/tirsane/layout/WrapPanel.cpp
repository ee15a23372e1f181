/*
 * One pass moves a cursor right past each visible child and down to a new row when one does not
 * fit, and the panel's bottom edge is then set from where the cursor ended.
 */
#include "tirsane/layout/WrapPanel.h"

#include <algorithm>

namespace tirsane {

void WrapPanel::Layout() {
  const gfx::Rect b = Bounds();
  const float rowStart = b.Left + padding_;
  const float rowEnd = b.Right - padding_;
  float x = rowStart;
  float y = b.Top + padding_;
  float rowHeight = 0;

  for (std::size_t i = 0; i < Children().size(); ++i) {
    auto child = Children()[i];
    if (!child->IsVisible()) {
      Place(*child, AlignInSlot(*child, gfx::Rect{}));
      child->SetPlacedThisFrame(true);
      continue;
    }
    gfx::Size size = child->SizeRequest();
    if (size.Width <= 0 && size.Height <= 0) {
      // A child without a request measures itself in the room left on the row.
      Place(*child, AlignInSlot(*child, gfx::Rect::FromLTRB(x, y, x + std::max(1.0f, rowEnd - x), y + 1)));
      child->Layout();
      size = child->Bounds().Size();
    }
    // The first child of a row never wraps, however wide. From 0 to 100 with spacing 8, 40-wide
    // children start at 0 and 48; the third would end at 136 and wraps.
    if (x > rowStart && x + size.Width > rowEnd) {
      x = rowStart;
      y += rowHeight + rowSpacing_;
      rowHeight = 0;
    }
    Place(*child, AlignInSlot(*child, gfx::Rect::FromXYWH(x, y, size.Width, size.Height)));
    child->SetPlacedThisFrame(true);
    rowHeight = std::max(rowHeight, size.Height);
    x += size.Width + itemSpacing_;
  }

  UiElement::Layout();

  const gfx::Rect now = Bounds();
  float bottom = Children().empty() ? now.Top + 2 * padding_ : y + rowHeight + padding_;
  SelfSize(*this, gfx::Rect::FromLTRB(now.Left, now.Top, now.Right, bottom));
}

}  // namespace tirsane
