/*
 * Flips a latch on a click, and maps the latch to the button's variant on the next update.
 */
#include "tirsane/controls/ToggleButton.h"

namespace tirsane {

void ToggleButton::Update(float elapsedSeconds) {
  SetVariant(isChecked_ ? ButtonVariant::Primary : ButtonVariant::Secondary);
  Button::Update(elapsedSeconds);
}

void ToggleButton::OnClick() {
  isChecked_ = !isChecked_;
  CheckedChanged.Invoke(isChecked_);
  Clicked.Invoke();
}

}  // namespace tirsane
