#include "tirsane/data/DataGridBodyPanel.h"

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void DataGrid::BodyPanel::Draw(gfx::Canvas& canvas) {
  if (!IsVisible() || Bounds().IsEmpty()) return;
  canvas.Save();
  canvas.ClipViewport(Bounds());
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
