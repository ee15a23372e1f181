#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tirsane/data/Item.h"
#include "tirsane/data/LineColumn.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class Button;
class LineRowEditor;

// Edits a list of the application's line objects: a header of captions, one row of cell editors per
// line (made by each column's cell template) with a "−" button that removes the line, and "Add line"
// below the last row. The cells write into the lines through their own bindings.
class LineGrid : public Panel {
 public:
  using NewRowFunction = std::function<Item()>;

  static constexpr float kGap = 8;
  static constexpr float kRemoveRoom = 36;

  LineGrid();

  // Edit in place (markup appends its columns), then Rebuild.
  std::vector<std::shared_ptr<LineColumn>>& Columns() {
    CheckDrawThread();
    return columns_;
  }
  const std::vector<std::shared_ptr<LineColumn>>& Columns() const { return columns_; }
  void SetColumns(std::vector<std::shared_ptr<LineColumn>> value) { Assign(columns_, std::move(value)); }
  std::vector<Item>& Rows() {
    CheckDrawThread();
    return rows_;
  }
  const std::vector<Item>& Rows() const { return rows_; }
  void SetRows(std::vector<Item> value) { Assign(rows_, std::move(value)); }
  const NewRowFunction& NewRow() const { return newRow_; }
  void SetNewRow(NewRowFunction value) { Assign(newRow_, std::move(value)); }
  float RowHeight() const { return rowHeight_; }
  void SetRowHeight(float value) { Assign(rowHeight_, value); }
  bool IsReadOnly() const { return isReadOnly_; }
  // A different value rebuilds the rows.
  void SetIsReadOnly(bool value);
  const std::shared_ptr<Button>& AddButton() const { return addButton_; }
  // Header, lines and, when lines can be added, the add button's row.
  float PreferredHeight() const;
  // Called after a line was added or removed through the grid.
  const std::function<void()>& LinesChanged() const { return linesChanged_; }
  void SetLinesChanged(std::function<void()> value) { Assign(linesChanged_, std::move(value)); }

  void AddLine();
  // Nothing when read-only or when the line is not in Rows.
  void Remove(const Item& line);
  void Rebuild();
  // One width per column: pixel columns take their value, star columns share the rest equally.
  std::vector<float> Widths(float room) const;
  // The row width left for cells: 36 px go to the remove button unless read-only.
  float CellRoom(float width) const;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  bool CanAdd() const { return !isReadOnly_ && newRow_ != nullptr; }

  std::vector<std::shared_ptr<LineColumn>> columns_;
  std::vector<Item> rows_;
  NewRowFunction newRow_;
  float rowHeight_ = 30;
  bool isReadOnly_ = false;
  std::shared_ptr<Button> addButton_;
  std::function<void()> linesChanged_;
  std::vector<std::shared_ptr<LineRowEditor>> editors_;
};

}  // namespace tirsane
