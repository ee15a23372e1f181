#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"

namespace tirsane {
class Grid;
}

namespace markup {

// A record-form field showing a header row of column titles over rows of text; nothing is editable.
class ReadOnlyTable : public tirsane::Card {
 public:
  // A label that never draws past its own cell.
  class TableCell : public tirsane::Label {
   public:
    void Draw(tirsane::gfx::Canvas& canvas) override;
  };

  explicit ReadOnlyTable(std::vector<std::string> columns);

  const std::vector<std::string>& Columns() const { return columns_; }
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
  // Each row holds one text per column; shown at once.
  void SetRows(std::vector<std::vector<std::string>> rows);
  // Rebuilds the grid from the columns and rows.
  void Refresh();

  void Layout() override;

 private:
  static std::shared_ptr<TableCell> Cell(const std::string& text, bool header);

  std::shared_ptr<tirsane::Grid> grid_;
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace markup
