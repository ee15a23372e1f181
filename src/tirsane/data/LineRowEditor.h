#pragma once

#include <memory>
#include <vector>

#include "tirsane/data/Item.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class Button;
class LineGrid;

// One line of a line grid: a cell per column, then (unless read-only) the button that removes it.
class LineRowEditor : public UiElement {
 public:
  LineRowEditor(LineGrid& grid, Item line);

  const Item& Line() const { return line_; }
  const std::vector<std::shared_ptr<UiElement>>& Cells() const { return cells_; }
  // Null on a read-only grid.
  const std::shared_ptr<Button>& RemoveButton() const { return removeButton_; }

  void Layout() override;
  void OnDraw(gfx::Canvas&) override {}

 private:
  LineGrid& grid_;
  Item line_;
  std::vector<std::shared_ptr<UiElement>> cells_;
  std::shared_ptr<Button> removeButton_;
};

}  // namespace tirsane
