#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

struct ColorTokens;

// A raised or flat surface with padding, border and shadow; every child fills the padded interior.
class Card : public Panel {
 public:
  Card() { SetCornerRadius(8); }

  // The shadow deepens while hovered.
  bool RaiseOnHover() const { return raiseOnHover_; }
  void SetRaiseOnHover(bool value) { Assign(raiseOnHover_, value); }
  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }
  // None follows Padding.
  const std::optional<float>& PaddingX() const { return paddingX_; }
  void SetPaddingX(std::optional<float> value) { Assign(paddingX_, value); }
  const std::optional<float>& PaddingY() const { return paddingY_; }
  void SetPaddingY(std::optional<float> value) { Assign(paddingY_, value); }
  // Off makes a flat grouping surface without the resting shadow.
  bool Elevated() const { return elevated_; }
  void SetElevated(bool value) { Assign(elevated_, value); }
  // A zero BorderWidth would still paint a hairline, hence the flag.
  bool ShowBorder() const { return showBorder_; }
  void SetShowBorder(bool value) { Assign(showBorder_, value); }
  const std::optional<gfx::Color>& BorderColor() const { return borderColor_; }
  void SetBorderColor(std::optional<gfx::Color> value) { Assign(borderColor_, value); }
  float BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(float value) { Assign(borderWidth_, value); }
  float HoverProgress() const { return hover_; }

  ChildLayoutStyle ChildLayout() const override { return ChildLayoutStyle::Slot; }
  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;
  virtual gfx::Color ResolveBorderColor(const ColorTokens& colors) const;

 private:
  bool raiseOnHover_ = false;
  float padding_ = 14;
  std::optional<float> paddingX_;
  std::optional<float> paddingY_;
  bool elevated_ = true;
  bool showBorder_ = true;
  std::optional<gfx::Color> borderColor_;
  float borderWidth_ = 1;
  float hover_ = 0;
};

}  // namespace tirsane
