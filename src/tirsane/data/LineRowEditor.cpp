#include "tirsane/data/LineRowEditor.h"

#include "tirsane/controls/Button.h"
#include "tirsane/data/LineGrid.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

LineRowEditor::LineRowEditor(LineGrid& grid, Item line) : grid_(grid), line_(std::move(line)) {
  const auto& columns = grid_.Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const LineColumn* column = columns[i].get();
    std::shared_ptr<UiElement> cell;
    if (column && column->Cell) {
      cell = column->Cell->Create()();
      column->Cell->Bind()(*cell, line_, static_cast<int>(i));
    } else {
      // A column left without a template keeps its place with an empty cell.
      cell = std::make_shared<Panel>();
    }
    cells_.push_back(cell);
    AddChild(cell);
  }
  if (grid_.IsReadOnly()) return;
  removeButton_ = std::make_shared<Button>();
  removeButton_->SetText("\u2212");
  removeButton_->SetVariant(ButtonVariant::Subtle);
  removeButton_->SetFontSize(13);
  removeButton_->Clicked.Subscribe([this] {
    // Removing rebuilds the rows, which drops this editor: keep it alive to the end of the handler.
    auto self = shared_from_this();
    grid_.Remove(line_);
  });
  AddChild(removeButton_);
}

void LineRowEditor::Layout() {
  const gfx::Rect& b = Bounds();
  const std::vector<float> widths = grid_.Widths(grid_.CellRoom(b.Width()));
  float x = b.Left;
  for (std::size_t i = 0; i < cells_.size() && i < widths.size(); ++i) {
    Place(*cells_[i], gfx::Rect::FromLTRB(x, b.Top + 2, x + widths[i], b.Bottom - 2));
    x += widths[i] + LineGrid::kGap;
  }
  if (removeButton_)
    Place(*removeButton_, gfx::Rect::FromLTRB(b.Right - 28, b.Top + 2, b.Right, b.Bottom - 2));
  UiElement::Layout();
}

}  // namespace tirsane
