/*
 * Lays out a list item as a marker column of its requested width and a content column that takes
 * the rest, then sizes the row to the taller one.
 */
#include "tirsane/markdown/ListRow.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/StackPanel.h"

namespace tirsane {

ListRow::ListRow(std::shared_ptr<TextBlock> marker, std::shared_ptr<StackPanel> content)
    : marker_(std::move(marker)), content_(std::move(content)) {
  AddChild(marker_);
  AddChild(content_);
}

void ListRow::Layout() {
  const gfx::Rect b = Bounds();
  const float markerWidth = marker_->SizeRequest().Width;
  Place(*marker_, gfx::Rect::FromXYWH(b.Left, b.Top, markerWidth, MarkerHeight));
  // A row narrower than its marker would otherwise give the content a negative width.
  Place(*content_, gfx::Rect::FromXYWH(b.Left + markerWidth, b.Top, std::max(0.0f, b.Width() - markerWidth),
                                       content_->SizeRequest().Height));
  marker_->SetPlacedThisFrame(true);
  content_->SetPlacedThisFrame(true);
  Panel::Layout();
  if (!IsStowed()) {
    // Content 10 high still gives a row of 18; content 50 high gives 50.
    const float height = std::max(MarkerHeight, content_->Bounds().Height());
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), height));
  }
}

}  // namespace tirsane
