/*
 * Builds a key event's text from its two fields plus the Shift and shortcut states derived from
 * Modifiers.
 */
#include "tirsane/scene/KeyEvent.h"

#include "base/RecordText.h"

namespace tirsane {

std::string KeyEvent::ToString() const {
  return base::RecordText("KeyEvent")
      .Add("Key", tirsane::ToString(Key))
      .Add("Modifiers", tirsane::ToString(Modifiers))
      .Add("Shift", Shift())
      .Add("IsShortcut", IsShortcut())
      .Build();
}

}  // namespace tirsane
