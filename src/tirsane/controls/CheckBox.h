#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A two-state box with a label to its right; a Tab stop that Space ticks, as a click does.
class CheckBox : public UiElement {
 public:
  CheckBox();

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  // Raised with the new state after a click; setting IsChecked from code raises nothing.
  base::Event<bool> CheckedChanged;
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // Take the standard height of 28, keeping the width given.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  bool IsChecked() const { return isChecked_; }
  void SetIsChecked(bool value) { Assign(isChecked_, value); }
  // Box edge; none is 18. The tick scales with it.
  const std::optional<float>& BoxSize() const { return boxSize_; }
  void SetBoxSize(std::optional<float> value) { Assign(boxSize_, value); }
  // Label colour while enabled; none is the theme's Text.
  const std::optional<gfx::Color>& TextColor() const { return textColor_; }
  void SetTextColor(std::optional<gfx::Color> value) { Assign(textColor_, value); }

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

  float HoverValue() const { return hover_; }

 private:
  std::string text_;
  float fontSize_ = 15;
  bool autoSize_ = false;
  bool isChecked_ = false;
  std::optional<float> boxSize_;
  std::optional<gfx::Color> textColor_;
  float hover_ = 0;
};

}  // namespace tirsane
