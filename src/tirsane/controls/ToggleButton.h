#pragma once

#include "base/Event.h"
#include "tirsane/controls/Button.h"

namespace tirsane {

// A button that latches: Primary while checked, Secondary otherwise.
class ToggleButton : public Button {
 public:
  ToggleButton() { SetVariant(ButtonVariant::Secondary); }

  bool IsChecked() const { return isChecked_; }
  void SetIsChecked(bool value) { Assign(isChecked_, value); }
  // Raised with the new value on a click, before Clicked.
  base::Event<bool> CheckedChanged;

  void Update(float elapsedSeconds) override;
  void OnClick() override;

 private:
  bool isChecked_ = false;
};

}  // namespace tirsane
