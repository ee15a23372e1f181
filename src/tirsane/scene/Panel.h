#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

struct ColorTokens;

// An element with a background; its children keep the rectangles they are given.
class Panel : public UiElement {
 public:
  // None is transparent here; chrome subclasses resolve it to a theme colour.
  const std::optional<gfx::Color>& Background() const { return background_; }
  void SetBackground(std::optional<gfx::Color> value) { Assign(background_, value); }
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float value) { Assign(cornerRadius_, value); }

  ChildLayoutStyle ChildLayout() const override { return ChildLayoutStyle::Free; }
  void OnDraw(gfx::Canvas& canvas) override;
  // The colour to fill: Background, or fully transparent white without one.
  virtual gfx::Color ResolveBackground(const ColorTokens& colors) const;

 private:
  std::optional<gfx::Color> background_;
  float cornerRadius_ = 0;
};

}  // namespace tirsane
