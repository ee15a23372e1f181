/*
 * Makes a horizontal, focusable row and turns a plain Enter or Space into Opened; other keys, or
 * these with a modifier held, go to the stack panel's handling.
 */
#include "modules/chat/screens/ProjectListRow.h"

#include "tirsane/scene/KeyEvent.h"

namespace modules::chat {

ProjectListRow::ProjectListRow(float spacing) {
  SetOrientation(tirsane::Orientation::Horizontal);
  SetSpacing(spacing);
  SetIsFocusable(true);
}

bool ProjectListRow::OnKeyDown(const tirsane::KeyEvent& e) {
  if ((e.Key != tirsane::Key::Enter && e.Key != tirsane::Key::Space) ||
      e.Modifiers != tirsane::KeyModifiers::None)
    return tirsane::StackPanel::OnKeyDown(e);
  Opened.Invoke();
  return true;
}

}  // namespace modules::chat
