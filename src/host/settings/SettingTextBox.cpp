/*
 * Passes the box's text to OnLeft after the base class has handled the loss of focus.
 */
#include "host/settings/SettingTextBox.h"

namespace host {

void SettingTextBox::OnFocusLost() {
  tirsane::TextBox::OnFocusLost();
  if (OnLeft) OnLeft(Text());
}

}  // namespace host
