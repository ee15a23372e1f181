/*
 * Before the base card lays out, fits each section-wide cell to the smaller of its natural width
 * and the card's inner width, so cells shrink and grow back with the card.
 */
#include "markup/frames/SectionCard.h"

#include <algorithm>
#include <cmath>

#include "tirsane/controls/Label.h"

namespace markup {

namespace gfx = tirsane::gfx;

void SectionCard::SetSectionWide(std::vector<std::shared_ptr<tirsane::UiElement>> cells) {
  CheckDrawThread();
  wide_.clear();
  for (auto& cell : cells) wide_.emplace_back(std::move(cell), std::nullopt);
}

void SectionCard::Layout() {
  const float inner = Bounds().Width() - 2 * Padding();
  if (inner > 0) {
    for (auto& [cell, natural] : wide_) {
      if (cell->WidthUnit() == tirsane::SizeUnit::Percent) continue;
      const gfx::Size request = cell->SizeRequest();
      // Taken once, before any shrinking; reading it again later would make a shrunk width
      // permanent. With a natural 400, an inner width of 300 gives 300 and a later 500 gives 400
      // again.
      if (!natural) natural = request.Width;
      const float width = std::min(*natural, inner);
      if (std::abs(request.Width - width) <= 0.5f) continue;
      const gfx::Rect& b = cell->Bounds();
      cell->SetBounds(gfx::Rect::FromXYWH(b.Left, b.Top, width, request.Height));
      for (const auto& child : cell->Children()) {
        // Labels keep their own width; other direct children follow the cell's.
        if (dynamic_cast<tirsane::Label*>(child.get()) != nullptr) continue;
        const gfx::Size childRequest = child->SizeRequest();
        const gfx::Rect& cb = child->Bounds();
        child->SetBounds(gfx::Rect::FromXYWH(cb.Left, cb.Top, width, childRequest.Height));
      }
    }
  }
  Card::Layout();
}

}  // namespace markup
