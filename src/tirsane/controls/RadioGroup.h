#pragma once

#include <vector>

#include "base/Event.h"

namespace tirsane {

class RadioButton;

// Keeps one of its radio buttons checked. The buttons join through RadioButton::SetGroup and leave
// when they are destroyed; the group does not own them.
class RadioGroup {
 public:
  const std::vector<RadioButton*>& Buttons() const { return buttons_; }
  RadioButton* Selected() const { return selected_; }
  // Raised with the newly selected button, after every button of the group has its new state.
  base::Event<RadioButton*> SelectionChanged;

  // Nothing when the button is already selected; otherwise checks it and unchecks the others, in
  // list order, then raises SelectionChanged.
  void Select(RadioButton* button);

 private:
  friend class RadioButton;
  void Join(RadioButton* button);
  void Leave(RadioButton* button);

  std::vector<RadioButton*> buttons_;
  RadioButton* selected_ = nullptr;
};

}  // namespace tirsane
