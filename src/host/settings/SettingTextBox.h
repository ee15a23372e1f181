#pragma once

#include <functional>
#include <string>

#include "tirsane/controls/TextBox.h"

namespace host {

// A setting's text box: what was typed is kept when the box is left (a click elsewhere, Tab), as Enter
// keeps it, rather than the stored value coming back without a word.
class SettingTextBox final : public tirsane::TextBox {
 public:
  // Hears the box's text each time it loses focus.
  std::function<void(const std::string&)> OnLeft;

  void OnFocusLost() override;
};

}  // namespace host
