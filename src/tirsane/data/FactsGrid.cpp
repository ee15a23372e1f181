/*
 * Builds two text blocks per fact and stacks them in rows that grow with the wrapped value. Show
 * replaces the blocks and runs Layout, which records the total height that PreferredHeight then
 * reports.
 */
#include "tirsane/data/FactsGrid.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

float FactsGrid::PreferredHeight() const {
  return measured_.value_or(kRowHeight * static_cast<float>(facts_.size()));
}

float FactsGrid::SingleLineHeight(const TextBlock& block) {
  return block.FontSize() * Theme::Current()->Typography.Scale * block.LineSpacing();
}

void FactsGrid::Show(std::vector<Fact> facts) {
  CheckDrawThread();
  for (const Blocks& blocks : blocks_) {
    RemoveChild(blocks.Label.get());
    RemoveChild(blocks.Value.get());
  }
  blocks_.clear();
  facts_ = std::move(facts);
  // Read once per call, so the labels keep this colour until the next Show.
  const gfx::Color muted = Theme::Current()->Colors.TextMuted;
  for (const Fact& fact : facts_) {
    Blocks blocks{std::make_shared<TextBlock>(), std::make_shared<TextBlock>()};
    blocks.Label->SetText(fact.first);
    blocks.Label->SetFontSize(kFontSize);
    blocks.Label->SetColor(muted);
    blocks.Value->SetText(fact.second);
    blocks.Value->SetFontSize(kFontSize);
    AddChild(blocks.Label);
    AddChild(blocks.Value);
    blocks_.push_back(std::move(blocks));
  }
  Layout();
}

void FactsGrid::Layout() {
  const gfx::Rect& b = Bounds();
  // Without room for values everything is collapsed, and the last measured height is kept.
  if (labelWidth_ >= b.Width() || !(b.Height() > 0)) {
    for (const Blocks& blocks : blocks_) {
      Place(*blocks.Label, gfx::Rect{});
      Place(*blocks.Value, gfx::Rect{});
    }
    UiElement::Layout();
    return;
  }
  const float valueWidth = std::max(0.0f, b.Width() - labelWidth_);
  const float valueLeft = b.Left + labelWidth_;
  float y = b.Top;
  for (const Blocks& blocks : blocks_) {
    TextBlock& value = *blocks.Value;
    // A first placement gives the value its final width, so that its own layout can find the
    // wrapped height.
    Place(value, AlignInSlot(value, gfx::Rect::FromXYWH(valueLeft, y, valueWidth, kRowHeight)));
    value.Layout();
    // Adds the padding one line has in a 22 px row: with 16 px lines, one line gives 22 and two
    // give 38.
    const float height = std::max(kRowHeight, value.Bounds().Height() + kRowHeight - SingleLineHeight(value));
    Place(*blocks.Label, AlignInSlot(*blocks.Label, gfx::Rect::FromXYWH(b.Left, y, labelWidth_, height)));
    Place(value, AlignInSlot(value, gfx::Rect::FromXYWH(valueLeft, y, valueWidth, height)));
    y += height;
  }
  measured_ = y - b.Top;
  UiElement::Layout();
}

}  // namespace tirsane
