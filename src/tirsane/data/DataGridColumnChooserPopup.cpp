/*
 * Builds a check box for each hideable column when constructed and writes later changes straight
 * to the shared column objects. A change runs through Toggle, which updates the column, then bumps
 * the grid's view version and raises StateChanged. The grid is held by raw pointer, so Toggle and
 * Layout use it only while the weak gridAlive_ has not expired.
 */
#include "tirsane/data/DataGridColumnChooserPopup.h"

#include <algorithm>

#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/data/detail/GridPopupFrame.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kBoxPitch = 28;
constexpr float kBoxesTop = 38;
constexpr float kBottomPadding = 12;

}  // namespace

DataGrid::ColumnChooserPopup::ColumnChooserPopup(DataGrid& grid)
    : gridAlive_(grid.weak_from_this()), grid_(&grid) {
  title_ = std::make_shared<Label>();
  title_->SetText("Columns");
  title_->SetFontSize(13);
  title_->SetIsHitTestVisible(false);
  AddChild(title_);
  for (const auto& column : grid.Columns()) {
    if (!column || !column->CanHide) continue;
    auto box = std::make_shared<CheckBox>();
    box->SetText(column->Title());
    box->SetFontSize(13);
    box->SetIsChecked(column->Visible);
    // Skipped columns get no box, so this index counts boxes, not grid columns; columns_ and
    // boxes_ must grow together for Toggle to find the right pair.
    const std::size_t index = boxes_.size();
    box->CheckedChanged.Subscribe([this, index](bool checked) { Toggle(index, checked); });
    columns_.push_back(column);
    boxes_.push_back(box);
    AddChild(box);
  }
}

void DataGrid::ColumnChooserPopup::Toggle(std::size_t index, bool checked) {
  if (gridAlive_.expired()) return;
  // The count is taken before the change and includes columns without a box, so a visible column
  // that cannot be hidden also counts towards the two needed.
  const auto visible = std::count_if(grid_->Columns().begin(), grid_->Columns().end(),
                                     [](const auto& column) { return column && column->Visible; });
  if (!checked && visible < 2) {
    // The last visible column stays: the box goes back without a second change event.
    boxes_[index]->SetIsChecked(true);
    return;
  }
  columns_[index]->Visible = checked;
  grid_->BumpViewVersion();
  grid_->StateChanged.Invoke();
}

void DataGrid::ColumnChooserPopup::Layout() {
  SetCornerRadius(Theme::Current()->CornerRadius.Control);
  // Five boxes give 28 * 5 + 38 + 12 = 190.
  const float height = kBoxPitch * static_cast<float>(boxes_.size()) + kBoxesTop + kBottomPadding;
  if (!gridAlive_.expired()) {
    Place(*this, detail::PlaceGridPopup(*grid_, grid_->Bounds().Right - 12 - kWidth, kWidth, height));
  }
  const float x = Bounds().Left;
  const float y = Bounds().Top;
  Place(*title_, gfx::Rect::FromXYWH(x + 12, y + 10, 176, 20));
  for (std::size_t k = 0; k < boxes_.size(); ++k) {
    Place(*boxes_[k],
          gfx::Rect::FromXYWH(x + 12, y + kBoxesTop + kBoxPitch * static_cast<float>(k), 176, 24));
  }
  UiElement::Layout();
}

void DataGrid::ColumnChooserPopup::OnDraw(gfx::Canvas& canvas) {
  detail::DrawGridPopupFrame(canvas, *this);
}

gfx::Color DataGrid::ColumnChooserPopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

}  // namespace tirsane
