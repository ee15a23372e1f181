/*
 * Holds the column titles and row texts and rebuilds all grid cells from them whenever SetRows or
 * Refresh runs. Both check for the draw thread first, because they replace live children. Layout
 * then fits the card's height to the grid, so more rows make a taller table.
 */
#include "markup/frames/ReadOnlyTable.h"

#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/Grid.h"

namespace markup {

namespace gfx = tirsane::gfx;
using tirsane::GridLength;
using tirsane::GridUnitType;

void ReadOnlyTable::TableCell::Draw(gfx::Canvas& canvas) {
  // The clip lasts only until RestoreToCount, so whatever is drawn after this cell is not cut to
  // its bounds.
  int saved = canvas.Save();
  canvas.ClipRect(Bounds());
  Label::Draw(canvas);
  canvas.RestoreToCount(saved);
}

ReadOnlyTable::ReadOnlyTable(std::vector<std::string> columns) : columns_(std::move(columns)) {
  SetCornerRadius(6);
  SetPadding(1);
  grid_ = std::make_shared<tirsane::Grid>();
  grid_->SetAutoSize(true);
  grid_->SetColumnSpacing(20);
  grid_->SetRowSpacing(0);
  grid_->SetPaddingTop(0);
  grid_->SetPaddingBottom(0);
  grid_->SetPaddingHorizontal(10);
  for (std::size_t i = 0; i < columns_.size(); ++i) grid_->Columns().push_back(GridLength::Star(1));
  AddChild(grid_);
  Refresh();
}

void ReadOnlyTable::SetRows(std::vector<std::vector<std::string>> rows) {
  CheckDrawThread();
  // Every row is checked before anything is stored, so a bad row throws and leaves the old table
  // in place. Refresh depends on this when it indexes each row by column.
  for (const auto& row : rows)
    if (row.size() != columns_.size())
      throw base::ArgumentException("A table row needs one text per column.", "rows");
  rows_ = std::move(rows);
  Refresh();
}

void ReadOnlyTable::Refresh() {
  CheckDrawThread();
  grid_->ClearChildren();
  // Row heights are cleared with the cells, or each refresh would append to the old ones. Two data
  // rows give three heights: the header at 0, data at 1 and 2.
  grid_->Rows().clear();
  grid_->Rows().push_back({30, GridUnitType::Pixel});
  for (std::size_t i = 0; i < columns_.size(); ++i)
    grid_->Add(Cell(columns_[i], true), 0, static_cast<int>(i));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    grid_->Rows().push_back({30, GridUnitType::Pixel});
    for (std::size_t j = 0; j < columns_.size(); ++j)
      grid_->Add(Cell(rows_[r][j], false), static_cast<int>(r + 1), static_cast<int>(j));
  }
}

std::shared_ptr<ReadOnlyTable::TableCell> ReadOnlyTable::Cell(const std::string& text, bool header) {
  auto cell = std::make_shared<TableCell>();
  cell->SetText(text);
  cell->SetFontSize(11.5f);
  cell->SetBold(header);
  cell->SetAutoSize(false);
  cell->SetHorizontalAlignment(tirsane::Alignment::Stretch);
  cell->SetVerticalAlignment(tirsane::Alignment::Center);
  cell->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, cell->Measure().Height));
  return cell;
}

void ReadOnlyTable::Layout() {
  Card::Layout();
  const gfx::Rect& b = Bounds();
  // The extra 2 is the card's padding of 1 above and below the grid.
  SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), grid_->SizeRequest().Height + 2));
}

}  // namespace markup
