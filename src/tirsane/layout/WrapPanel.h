#pragma once

#include "tirsane/scene/Panel.h"

namespace tirsane {

// Lays the visible children out left to right at their requested sizes, breaking rows at the right
// edge; keeps its width and sizes its height to the rows.
class WrapPanel : public Panel {
 public:
  float ItemSpacing() const { return itemSpacing_; }
  void SetItemSpacing(float value) { Assign(itemSpacing_, value); }
  float RowSpacing() const { return rowSpacing_; }
  void SetRowSpacing(float value) { Assign(rowSpacing_, value); }
  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }

  ChildLayoutStyle ChildLayout() const override { return ChildLayoutStyle::Flow; }
  void Layout() override;

 private:
  float itemSpacing_ = 8;
  float rowSpacing_ = 8;
  float padding_ = 0;
};

}  // namespace tirsane
