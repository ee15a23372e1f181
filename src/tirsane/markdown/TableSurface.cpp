/*
 * Lays out a table's grid at its full width, shifted left by the pan offset that PanSurface keeps,
 * and fits the surface's height to the cells. ContentWidth feeds the base class's overflow, which
 * in turn decides whether room for the scroll bar is added.
 */
#include "tirsane/markdown/TableSurface.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

TableSurface::TableSurface(std::shared_ptr<tirsane::Grid> grid) : grid_(std::move(grid)) {
  AddChild(grid_);
}

float TableSurface::ContentWidth() const {
  const std::vector<float> columns = grid_->ResolvedColumnSizes();
  float width = 0;
  for (float column : columns) width += column;
  // Columns of 100, 80 and 60 with spacing 10 give 260. The max keeps the unsigned subtraction
  // from wrapping when there are no columns.
  return width + grid_->ColumnSpacing() * static_cast<float>(std::max<std::size_t>(1, columns.size()) - 1);
}

void TableSurface::Layout() {
  const gfx::Rect b = Bounds();
  // A narrow table still gets the whole surface width as its slot.
  const float width = std::max(ContentWidth(), b.Width());
  Place(*grid_, AlignInSlot(*grid_, gfx::Rect::FromLTRB(b.Left - PanOffset(), b.Top,
                                                        b.Left - PanOffset() + width, b.Bottom)));
  grid_->SetPlacedThisFrame(true);
  Panel::Layout();
  if (IsStowed()) return;
  float lowest = b.Top;
  // Needs the cell bounds that the layout above has set. Cells reaching 50 down give a height of
  // 54, or 64 with the bar's lane.
  for (const auto& cell : grid_->Children()) lowest = std::max(lowest, cell->Bounds().Bottom);
  float height = lowest - b.Top + 4;
  if (Overflow() > 0.5f) height += BarLane;
  SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), std::max(18.0f, height)));
}

void TableSurface::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  if (grid_->Children().empty()) return;
  const gfx::Rect& b = Bounds();
  float headerBottom = b.Top;
  for (const auto& cell : grid_->Children()) {
    // The tallest cell of row 0 sets the rule's position; the rule spans the surface and does not
    // move with the pan.
    if (cell->GridRow() == 0) headerBottom = std::max(headerBottom, cell->Bounds().Bottom);
  }
  gfx::Paint rule = gfx::FillPaint(Theme::Current()->Colors.Border);
  rule.Style = gfx::PaintStyle::Stroke;
  rule.StrokeWidth = 1;
  canvas.DrawLine(b.Left, headerBottom + 3, b.Right, headerBottom + 3, rule);
}

}  // namespace tirsane
