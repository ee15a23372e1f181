/*
 * Clips the rows' drawing and hit tests to the panel's bounds, so rows that reach past the
 * viewport are neither painted nor hit outside it.
 */
#include "tirsane/data/DataGridBodyPanel.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void DataGrid::BodyPanel::Draw(gfx::Canvas& canvas) {
  if (!IsVisible() || Bounds().IsEmpty()) return;
  canvas.Save();
  gfx::Rect view = Bounds();
  // A gutter wider than the panel gives an empty view at its left edge, not an inverted rectangle.
  view.Right = std::max(view.Left, view.Right - gutter_);
  canvas.ClipViewport(view);
  for (const auto& child : Children()) child->Draw(canvas);
  canvas.Restore();
}

UiElement* DataGrid::BodyPanel::FindElementAt(gfx::Point point) {
  if (!Bounds().Contains(point.X, point.Y)) return nullptr;
  return UiElement::FindElementAt(point);
}

UiElement* DataGrid::BodyPanel::FindFocusableAt(gfx::Point point) {
  if (!Bounds().Contains(point.X, point.Y)) return nullptr;
  return UiElement::FindFocusableAt(point);
}

}  // namespace tirsane
