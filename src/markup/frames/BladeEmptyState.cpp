/*
 * Centres up to three text blocks as one stack over a region supplied by a callback. Layout first
 * takes on the region's size, then measures the visible blocks at the final width, and then places
 * them from the top of the centred stack. LineSpacing gives each block its line height from the
 * current theme's font.
 */
#include "markup/frames/BladeEmptyState.h"

#include <algorithm>
#include <cmath>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/Theme.h"

namespace markup {

namespace {

std::shared_ptr<tirsane::TextBlock> Block(float fontSize, bool bold) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetFontSize(fontSize);
  block->SetBold(bold);
  block->SetTextAlignment(tirsane::Alignment::Center);
  return block;
}

}  // namespace

BladeEmptyState::BladeEmptyState(RegionFunction region)
    : region_(std::move(region)),
      title_(Block(13, true)),
      count_(Block(12.5f, false)),
      body_(Block(12, false)) {
  AddChild(title_);
  AddChild(count_);
  AddChild(body_);
}

float BladeEmptyState::LineSpacing(const tirsane::TextBlock& block) {
  const auto& typography = tirsane::Theme::Current()->Typography;
  const float size = block.FontSize() * typography.Scale;
  // The negated test also catches NaN, and it keeps the division below away from a zero size.
  if (!(size > 0)) return 1.4f;
  const tirsane::gfx::Font font =
      block.Bold() ? typography.BoldFont(block.FontSize()) : typography.Font(block.FontSize());
  const tirsane::gfx::FontMetrics metrics = font.Metrics();
  // Ascent is negative above the baseline, so the difference is the font's height. With ascent
  // -11.6, descent 3.2 and size 12, 14.8 rounds to 15 and the factor is 1.25.
  return std::nearbyint(metrics.Descent - metrics.Ascent) / size;
}

void BladeEmptyState::Layout() {
  if (region_) {
    // The region has to be applied before Bounds is read below; without a usable region the
    // element keeps its present bounds.
    if (auto region = region_(); region && region->Width() > 0 && region->Height() > 0)
      UiElement::SelfSize(*this, *region);
  }
  auto theme = tirsane::Theme::Current();
  title_->SetColor(theme->Colors.Text);
  count_->SetColor(theme->Colors.TextMuted);
  body_->SetColor(theme->Colors.TextMuted);

  const tirsane::gfx::Rect& own = Bounds();
  const float width = std::max(0.0f, own.Width() - 2 * Inset);
  const float left = own.Left + own.Width() / 2 - width / 2;
  float stack = 0;
  int shown = 0;
  for (const auto& block : {title_, count_, body_}) {
    block->SetIsVisible(!block->Text().empty());
    if (!block->IsVisible()) continue;
    block->SetLineSpacing(LineSpacing(*block));
    // This first pass gives the block its width so that its own layout can settle the height; the
    // vertical position is provisional.
    UiElement::Place(*block, tirsane::gfx::Rect::FromXYWH(left, own.Top, width, block->Bounds().Height()));
    block->Layout();
    stack += block->Bounds().Height() + (shown++ > 0 ? Gap : 0);
  }
  // Heights of 18, 16 and 15 with two gaps of 4 make a stack of 57, so the first block starts 28.5
  // above the middle.
  float top = own.Top + own.Height() / 2 - stack / 2;
  for (const auto& block : {title_, count_, body_}) {
    if (!block->IsVisible()) continue;
    const float height = block->Bounds().Height();
    UiElement::Place(*block, tirsane::gfx::Rect::FromXYWH(left, top, width, height));
    block->Layout();
    top += height + Gap;
  }
  UiElement::Layout();
}

}  // namespace markup
