#include "tirsane/controls/ToggleButton.h"

namespace tirsane {

void ToggleButton::Update(float elapsedSeconds) {
  CheckDrawThread();
  SetVariant(isChecked_ ? ButtonVariant::Primary : ButtonVariant::Secondary);
  Button::Update(elapsedSeconds);
}

void ToggleButton::OnClick() {
  CheckDrawThread();
  isChecked_ = !isChecked_;
  CheckedChanged.Invoke(isChecked_);
  Clicked.Invoke();
}

}  // namespace tirsane
