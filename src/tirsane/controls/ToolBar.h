#pragma once

#include "tirsane/scene/Panel.h"

namespace tirsane {

// A panel that lines its children up left to right with a fixed gap, each at its own width.
class ToolBar : public Panel {
 public:
  ToolBar() { SetCornerRadius(8); }

  float Spacing() const { return spacing_; }
  void SetSpacing(float value) { Assign(spacing_, value); }
  // Inset at the left.
  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }

  gfx::Color ResolveBackground(const ColorTokens& colors) const override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  float spacing_ = 6;
  float padding_ = 8;
};

}  // namespace tirsane
