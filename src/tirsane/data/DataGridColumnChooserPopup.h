#pragma once

#include <memory>
#include <vector>

#include "tirsane/data/DataGrid.h"

namespace tirsane {

class CheckBox;
class Label;

// One check box per hideable column; the last visible column refuses to be unchecked.
class DataGrid::ColumnChooserPopup : public Panel {
 public:
  static constexpr float kWidth = 200;

  explicit ColumnChooserPopup(DataGrid& grid);

  const std::vector<std::shared_ptr<CheckBox>>& Boxes() const { return boxes_; }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  void Toggle(std::size_t index, bool checked);

  std::weak_ptr<UiElement> gridAlive_;
  DataGrid* grid_;
  std::shared_ptr<Label> title_;
  std::vector<std::shared_ptr<DataGridColumn>> columns_;
  std::vector<std::shared_ptr<CheckBox>> boxes_;
};

}  // namespace tirsane
