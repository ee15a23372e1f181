#pragma once

#include <memory>

#include "tirsane/data/DataGrid.h"

namespace tirsane {

class Button;
class ComboBox;
class Label;
class TextBox;

// A column's filter editor: an operator, a value, Clear and Apply. Built fresh at every opening from
// the column's current filter; it places itself under the header (or above it when the root is too
// short) and inside the root.
class DataGrid::FilterPopup : public Panel {
 public:
  static constexpr float kWidth = 250;
  static constexpr float kHeight = 170;

  FilterPopup(DataGrid& grid, std::shared_ptr<DataGridColumn> column);

  // Sets the column's filter from the operator and the value (an empty value removes it) and closes.
  void Apply();
  void Clear();

  const std::shared_ptr<ComboBox>& OperatorBox() const { return operators_; }
  const std::shared_ptr<TextBox>& ValueBox() const { return value_; }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  void Close();

  std::weak_ptr<UiElement> gridAlive_;
  DataGrid* grid_;
  std::shared_ptr<DataGridColumn> column_;
  std::shared_ptr<Label> title_;
  std::shared_ptr<ComboBox> operators_;
  std::shared_ptr<TextBox> value_;
  std::shared_ptr<Button> clear_;
  std::shared_ptr<Button> apply_;
};

}  // namespace tirsane
