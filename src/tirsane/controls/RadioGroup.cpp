#include "tirsane/controls/RadioGroup.h"

#include <algorithm>

#include "tirsane/controls/RadioButton.h"

namespace tirsane {

void RadioGroup::Select(RadioButton* button) {
  if (button == selected_) return;
  selected_ = button;
  // A copy: a Checked handler may move buttons between groups.
  auto buttons = buttons_;
  for (RadioButton* b : buttons) b->SetChecked(b == button);
  SelectionChanged.Invoke(button);
}

void RadioGroup::Join(RadioButton* button) {
  buttons_.push_back(button);
}

void RadioGroup::Leave(RadioButton* button) {
  std::erase(buttons_, button);
  if (selected_ == button) selected_ = nullptr;
}

}  // namespace tirsane
