#include "host/settings/SettingTextBox.h"

namespace host {

void SettingTextBox::OnFocusLost() {
  CheckDrawThread();
  tirsane::TextBox::OnFocusLost();
  if (OnLeft) OnLeft(Text());
}

}  // namespace host
