/*
 * Gives each row the fixed pixel height of its tallest visible child before Grid places anything,
 * so the heights are worked out afresh on each layout pass.
 */
#include "markup/frames/RecordFormBody.h"

#include <algorithm>

#include "tirsane/controls/Card.h"

namespace markup {

namespace {

float ContentHeight(const tirsane::UiElement& child) {
  const auto* card = dynamic_cast<const tirsane::Card*>(&child);
  // A card with a single child is measured through it: a child 80 high with vertical padding 12
  // gives 104.
  if (card != nullptr && card->Children().size() == 1)
    return card->Children().front()->SizeRequest().Height + 2 * card->PaddingY().value_or(card->Padding());
  return child.SizeRequest().Height;
}

}  // namespace

void RecordFormBody::Layout() {
  auto& rows = Rows();
  std::vector<float> heights(rows.size(), 0);
  for (const auto& child : Children()) {
    if (!child->IsVisible()) continue;
    // Out-of-range rows count toward the nearest one: with 3 rows, row 5 raises row 2.
    const auto row = static_cast<std::size_t>(
        std::clamp<std::int32_t>(child->GridRow(), 0, static_cast<std::int32_t>(rows.size()) - 1));
    if (row < heights.size()) heights[row] = std::max(heights[row], ContentHeight(*child));
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = tirsane::GridLength{heights[i], tirsane::GridUnitType::Pixel};
  Grid::Layout();
}

}  // namespace markup
