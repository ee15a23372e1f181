#pragma once

#include "tirsane/data/DataGrid.h"

namespace tirsane {

// The rows' container: it clips its rows to the viewport and answers hits only inside it.
class DataGrid::BodyPanel : public UiElement {
 public:
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas&) override {}
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;
  // The width at the right kept for the vertical scroll bar: rows are not drawn under it.
  void SetGutter(float width) { Assign(gutter_, width); }

 private:
  float gutter_ = 0;
};

}  // namespace tirsane
