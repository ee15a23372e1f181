/*
 * Resolves the root's size against the window, then aligns each axis separately, with start and
 * stretch both falling to the left or top edge.
 */
#include "tirsane/layout/WindowLayout.h"

#include <algorithm>

#include "tirsane/scene/UiElement.h"

namespace tirsane {

void WindowLayout::ArrangeRoot(UiElement& root, const gfx::Rect& window) {
  gfx::Size size = UiElement::ResolveSize(root, window.Size());
  float x = window.Left;
  if (root.HorizontalAlignment() == Alignment::Center) x = window.Left + (window.Width() - size.Width) * 0.5f;
  if (root.HorizontalAlignment() == Alignment::End) x = window.Right - size.Width;
  float y = window.Top;
  // A root 500 high in a 400 high window would start at -50 without the clamp.
  if (root.VerticalAlignment() == Alignment::Center)
    y = window.Top + std::max(0.0f, (window.Height() - size.Height) * 0.5f);
  if (root.VerticalAlignment() == Alignment::End) y = window.Bottom - size.Height;
  UiElement::Place(root, gfx::Rect::FromXYWH(x, y, size.Width, size.Height));
}

}  // namespace tirsane
