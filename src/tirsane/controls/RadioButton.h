#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/controls/RadioGroup.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// One of several choices; a group keeps exactly one of its buttons checked. Each is a Tab stop: Space
// checks it, and the arrow keys check and focus the next or previous choice of its group.
class RadioButton : public UiElement {
 public:
  RadioButton();
  ~RadioButton() override;

  const std::shared_ptr<RadioGroup>& Group() const { return group_; }
  // Leaves the old group's Buttons and joins the end of the new group's.
  void SetGroup(std::shared_ptr<RadioGroup> group);
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  // Raised when the button becomes checked.
  base::Event<> Checked;
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool IsChecked() const { return isChecked_; }
  // True with a group selects the button through the group; otherwise SetChecked.
  void SetIsChecked(bool value);
  // Stores the state; raises Checked when it turns true.
  void SetChecked(bool value);
  const std::optional<gfx::Color>& TextColor() const { return textColor_; }
  void SetTextColor(std::optional<gfx::Color> value) { Assign(textColor_, value); }

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::shared_ptr<RadioGroup> group_;
  std::string text_;
  float hover_ = 0;
  float fontSize_ = 13;
  bool isChecked_ = false;
  std::optional<gfx::Color> textColor_;
};

}  // namespace tirsane
