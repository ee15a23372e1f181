/*
 * Edits one column's filter: the constructor fills the controls from the filter in force, and
 * nothing reaches the grid until Apply or Clear runs. Enter in the value box and the Apply button
 * share the same path, and both actions end by closing the popup. The grid is a raw pointer
 * guarded by gridAlive_, so after the grid is gone the actions only close.
 */
#include "tirsane/data/DataGridFilterPopup.h"

#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/detail/GridPopupFrame.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

DataGrid::FilterPopup::FilterPopup(DataGrid& grid, std::shared_ptr<DataGridColumn> column)
    : gridAlive_(grid.weak_from_this()), grid_(&grid), column_(std::move(column)) {
  const std::optional<DataGridFilter> current = grid.GetFilter(column_->Id);
  title_ = std::make_shared<Label>();
  title_->SetText("Filter: " + column_->Title());
  title_->SetFontSize(13);
  title_->SetIsHitTestVisible(false);
  operators_ = std::make_shared<ComboBox>();
  for (std::string_view label : kDataGridFilterOperatorLabels) operators_->Items().emplace_back(label);
  operators_->SetFontSize(13);
  // The operator's number doubles as the list index, which holds only while the labels stay in
  // operator order from zero: NotContains is 4 and picks the fifth label.
  operators_->SetSelectedIndex(current ? static_cast<int>(current->Operator) : 0);
  value_ = std::make_shared<TextBox>();
  value_->SetPlaceholder("Value...");
  value_->SetFontSize(13);
  if (current) value_->SetText(current->Text);
  value_->Submitted.Subscribe([this](const std::string&) { Apply(); });
  clear_ = std::make_shared<Button>();
  clear_->SetText("Clear");
  clear_->SetVariant(ButtonVariant::Secondary);
  clear_->SetFontSize(13);
  clear_->Clicked.Subscribe([this] { Clear(); });
  apply_ = std::make_shared<Button>();
  apply_->SetText("Apply");
  apply_->SetFontSize(13);
  apply_->Clicked.Subscribe([this] { Apply(); });
  for (const std::shared_ptr<UiElement>& child :
       {std::shared_ptr<UiElement>(title_), std::shared_ptr<UiElement>(operators_),
        std::shared_ptr<UiElement>(value_), std::shared_ptr<UiElement>(clear_),
        std::shared_ptr<UiElement>(apply_)}) {
    AddChild(child);
  }
}

void DataGrid::FilterPopup::Apply() {
  CheckDrawThread();
  if (!gridAlive_.expired()) {
    const int index = operators_->SelectedIndex();
    // With nothing selected the index is negative, and the filter falls back to Contains.
    const auto op = static_cast<DataGridFilterOperator>(index < 0 ? 0 : index);
    grid_->SetFilter(column_->Id, op, value_->Text());
  }
  Close();
}

void DataGrid::FilterPopup::Clear() {
  CheckDrawThread();
  if (!gridAlive_.expired()) grid_->ClearFilter(column_->Id);
  Close();
}

void DataGrid::FilterPopup::Close() {
  // A popup that is in no scene has nothing to close.
  if (Scene()) Scene()->ClosePopup(this);
}

void DataGrid::FilterPopup::Layout() {
  SetCornerRadius(Theme::Current()->CornerRadius.Control);
  if (!gridAlive_.expired()) {
    const gfx::Rect& g = grid_->Bounds();
    // The grid's left edge stands when the column is no longer among the visible ones.
    float desired = g.Left;
    const auto& visible = grid_->VisibleColumns();
    for (std::size_t i = 0; i < visible.size(); ++i) {
      // Offsets are in unscrolled content, so the scroll is taken off: a grid at 100 with the
      // column at 300, scrolled by 50, asks for 350.
      if (visible[i] == column_) desired = g.Left + grid_->ColumnOffsets()[i] - grid_->HorizontalOffset();
    }
    Place(*this, detail::PlaceGridPopup(*grid_, desired, kWidth, kHeight));
  }
  // Read after the popup has been placed, since the children follow its new position; without a
  // grid it keeps its last bounds.
  const float x = Bounds().Left;
  const float y = Bounds().Top;
  Place(*title_, gfx::Rect::FromXYWH(x + 12, y + 10, 226, 20));
  Place(*operators_, gfx::Rect::FromXYWH(x + 12, y + 36, 226, 34));
  Place(*value_, gfx::Rect::FromXYWH(x + 12, y + 76, 226, 34));
  Place(*clear_, gfx::Rect::FromXYWH(x + 86, y + 126, 72, 32));
  // Apply ends at 166 + 72 = 238, level with the fields' right edge at 12 + 226.
  Place(*apply_, gfx::Rect::FromXYWH(x + 166, y + 126, 72, 32));
  UiElement::Layout();
}

void DataGrid::FilterPopup::OnDraw(gfx::Canvas& canvas) {
  detail::DrawGridPopupFrame(canvas, *this);
}

gfx::Color DataGrid::FilterPopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

}  // namespace tirsane
