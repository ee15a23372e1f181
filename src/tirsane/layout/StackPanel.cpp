/*
 * Walks a cursor along the stacking axis to give each visible child a slot, lets the base class
 * lay the children out, then, with auto-size on, derives the panel's own size from where the last
 * visible child ended. The sizing pass depends on the placing pass, since it reads the children's
 * bounds.
 */
#include "tirsane/layout/StackPanel.h"

#include <algorithm>

namespace tirsane {

void StackPanel::Layout() {
  const gfx::Rect b = Bounds();
  const bool vertical = orientation_ == Orientation::Vertical;
  const float insetX = paddingHorizontal_.value_or(padding_);
  const float insetTop = paddingTop_.value_or(padding_);
  const gfx::Size content{b.Width() - 2 * insetX, b.Height() - insetTop - padding_};
  float x = b.Left + insetX;
  float y = b.Top + insetTop;
  const UiElement* previous = nullptr;

  for (std::size_t i = 0; i < Children().size(); ++i) {
    auto child = Children()[i];
    // A hidden child gets an empty slot and neither moves the cursor nor becomes previous, so its
    // neighbours have a single gap between them.
    if (!child->IsVisible()) {
      Place(*child, AlignInSlot(*child, gfx::Rect{}));
      child->SetPlacedThisFrame(true);
      continue;
    }
    if (previous) {
      float gap = spacingBefore_ ? spacingBefore_(*previous, *child) : spacing_;
      if (vertical)
        y += gap;
      else
        x += gap;
    }
    gfx::Size size = ResolveSize(*child, content);
    gfx::Rect slot;
    if (vertical) {
      // Without cross stretching, a Stretch child keeps its resolved cross size; other alignments
      // get the full content width as slot, which leaves AlignInSlot room to position them.
      bool own = !stretchCross_ && child->HorizontalAlignment() == Alignment::Stretch;
      slot = gfx::Rect::FromXYWH(x, y, own ? size.Width : content.Width, size.Height);
      y += size.Height;
    } else {
      bool own = !stretchCross_ && child->VerticalAlignment() == Alignment::Stretch;
      slot = gfx::Rect::FromXYWH(x, y, size.Width, own ? size.Height : content.Height);
      x += size.Width;
    }
    Place(*child, AlignInSlot(*child, slot));
    child->SetPlacedThisFrame(true);
    previous = child.get();
  }

  UiElement::Layout();

  if (!autoSize_ || Children().empty()) return;
  // Read after the children laid out: a self-sizing child may have changed its own size.
  const UiElement* last = nullptr;
  float crossRequest = 0;
  for (const auto& child : Children()) {
    if (!child->IsVisible()) continue;
    last = child.get();
    gfx::Size request = child->SizeRequest();
    crossRequest = std::max(crossRequest, vertical ? request.Width : request.Height);
  }
  const gfx::Rect now = Bounds();
  float main;
  if (vertical) {
    // With insets of 10, spacing 8 and two rows 20 high, the last bottom lies 58 below the top, so
    // the height becomes 68.
    main = (last ? last->Bounds().Bottom - now.Top : insetTop) + padding_;
  } else {
    main = (last ? last->Bounds().Right - now.Left : insetX) + insetX;
  }
  float cross;
  SizeUnit crossUnit = vertical ? WidthUnit() : HeightUnit();
  // A cross size already given by placement or a percentage is kept; otherwise a positive app-set
  // size wins over the largest child request plus insets.
  if (PlacedThisFrame() || crossUnit == SizeUnit::Percent) {
    cross = vertical ? now.Width() : now.Height();
  } else {
    gfx::Size appSet = AppSetSize();
    float appCross = vertical ? appSet.Width : appSet.Height;
    cross = appCross > 0 ? appCross : crossRequest + (vertical ? 2 * insetX : insetTop + padding_);
  }
  SelfSize(*this, vertical ? gfx::Rect::FromXYWH(now.Left, now.Top, cross, main)
                           : gfx::Rect::FromXYWH(now.Left, now.Top, main, cross));
}

}  // namespace tirsane
