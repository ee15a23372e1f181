#pragma once

#include <functional>
#include <optional>

#include "tirsane/scene/Orientation.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// Stacks the visible children one after another along its orientation at their requested sizes.
class StackPanel : public Panel {
 public:
  // The gap between two consecutive visible children.
  using SpacingFunction = std::function<float(const UiElement& previous, const UiElement& next)>;

  tirsane::Orientation Orientation() const { return orientation_; }
  void SetOrientation(tirsane::Orientation value) { Assign(orientation_, value); }
  // Replaces Spacing gap by gap when set.
  const SpacingFunction& SpacingBefore() const { return spacingBefore_; }
  void SetSpacingBefore(SpacingFunction value) { Assign(spacingBefore_, std::move(value)); }
  float Spacing() const { return spacing_; }
  void SetSpacing(float value) { Assign(spacing_, value); }
  // Every side; the bottom inset is always this.
  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }
  // Children take the panel's full size across the stacking axis.
  bool StretchCross() const { return stretchCross_; }
  void SetStretchCross(bool value) { Assign(stretchCross_, value); }
  // The panel sizes itself to its children, as inside a scroll view.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  const std::optional<float>& PaddingTop() const { return paddingTop_; }
  void SetPaddingTop(std::optional<float> value) { Assign(paddingTop_, value); }
  const std::optional<float>& PaddingHorizontal() const { return paddingHorizontal_; }
  void SetPaddingHorizontal(std::optional<float> value) { Assign(paddingHorizontal_, value); }

  ChildLayoutStyle ChildLayout() const override { return ChildLayoutStyle::Stacked; }
  void Layout() override;

 private:
  tirsane::Orientation orientation_ = Orientation::Vertical;
  SpacingFunction spacingBefore_;
  float spacing_ = 8;
  float padding_ = 0;
  bool stretchCross_ = false;
  bool autoSize_ = false;
  std::optional<float> paddingTop_;
  std::optional<float> paddingHorizontal_;
};

}  // namespace tirsane
