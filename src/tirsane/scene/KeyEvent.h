#pragma once

#include <cstddef>
#include <string>

#include "tirsane/scene/Key.h"

namespace tirsane {

// A key press or release as the window host hands it to the scene.
struct KeyEvent {
  tirsane::Key Key = Key::Unknown;
  KeyModifiers Modifiers = KeyModifiers::None;

  bool Shift() const { return HasFlag(Modifiers, KeyModifiers::Shift); }
  // Control or the platform key held: the event is a shortcut, not text editing.
  bool IsShortcut() const {
    return HasFlag(Modifiers, KeyModifiers::Control) || HasFlag(Modifiers, KeyModifiers::Super);
  }

  // The menu key, or Shift+F10 where a keyboard has none: what a right click asks for.
  bool IsContextMenuKey() const {
    return (Key == Key::Menu && Modifiers == KeyModifiers::None) ||
           (Key == Key::F10 && Modifiers == KeyModifiers::Shift);
  }

  // Alt+Down: what opens a picker's list, beside the Enter and Space that press it.
  bool IsDropDownKey() const { return Key == Key::Down && Modifiers == KeyModifiers::Alt; }
  // What opens a closed picker (a list, a calendar, a clock): Enter, Space or Alt+Down.
  bool IsPickerOpenKey() const {
    return IsDropDownKey() || (Modifiers == KeyModifiers::None && (Key == Key::Enter || Key == Key::Space));
  }

  bool operator==(const KeyEvent&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane

template <>
struct std::hash<tirsane::KeyEvent> {
  std::size_t operator()(const tirsane::KeyEvent& e) const noexcept {
    return std::hash<std::int64_t>()((static_cast<std::int64_t>(e.Key) << 32) ^
                                     static_cast<std::int64_t>(e.Modifiers));
  }
};
