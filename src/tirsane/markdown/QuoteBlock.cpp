/*
 * Places a quote's stacked blocks to the right of an accent bar and takes its own height from
 * them. Layout runs top down first, then sizes the quote from the result.
 */
#include "tirsane/markdown/QuoteBlock.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

QuoteBlock::QuoteBlock(std::shared_ptr<StackPanel> content) : content_(std::move(content)) {
  AddChild(content_);
}

void QuoteBlock::Layout() {
  const gfx::Rect b = Bounds();
  const float width = std::max(0.0f, b.Width() - Indent);
  Place(*content_, gfx::Rect::FromXYWH(b.Left + Indent, b.Top, width, content_->SizeRequest().Height));
  content_->SetPlacedThisFrame(true);
  Panel::Layout();
  // The content's bounds are read only after Panel::Layout, so the quote, and with it the bar,
  // follows the height the content ended up with.
  if (!IsStowed())
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), content_->Bounds().Height()));
}

void QuoteBlock::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  const gfx::Rect& b = Bounds();
  // The bar is 3 wide, which leaves 9 pixels before the content.
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(b.Left, b.Top, b.Left + 3, b.Bottom), 1.5f, 1.5f,
                       gfx::FillPaint(Theme::Current()->Colors.Accent.WithAlpha(170)));
}

}  // namespace tirsane
