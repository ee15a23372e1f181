#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// An on/off switch: a pill track with a knob that slides to the side of the state. A Tab stop that
// Space flips, as a click does.
class ToggleSwitch : public UiElement {
 public:
  ToggleSwitch();

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  // Raised with the new state after a click; setting IsOn from code raises nothing.
  base::Event<bool> Toggled;
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value) { Assign(isOn_, value); }
  const std::optional<gfx::Color>& TextColor() const { return textColor_; }
  void SetTextColor(std::optional<gfx::Color> value) { Assign(textColor_, value); }
  // None is 40.
  const std::optional<float>& TrackWidth() const { return trackWidth_; }
  void SetTrackWidth(std::optional<float> value) { Assign(trackWidth_, value); }
  // None is 22; the pill radius is half of it.
  const std::optional<float>& TrackHeight() const { return trackHeight_; }
  void SetTrackHeight(std::optional<float> value) { Assign(trackHeight_, value); }
  // Knob diameter; none derives it from the track.
  const std::optional<float>& KnobSize() const { return knobSize_; }
  void SetKnobSize(std::optional<float> value) { Assign(knobSize_, value); }
  float KnobRadius() const;
  // 0 on the off side, 1 on the on side; −1 until the first update, which jumps to the state.
  float KnobPosition() const { return knob_; }

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::string text_;
  float knob_ = -1;
  float hover_ = 0;
  float fontSize_ = 13;
  bool autoSize_ = false;
  bool isOn_ = false;
  std::optional<gfx::Color> textColor_;
  std::optional<float> trackWidth_;
  std::optional<float> trackHeight_;
  std::optional<float> knobSize_;
};

}  // namespace tirsane
