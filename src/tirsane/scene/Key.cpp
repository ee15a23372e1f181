#include "tirsane/scene/Key.h"

#include <array>

namespace tirsane {

namespace {
constexpr std::array<std::string_view, 72> kKeyNames = {
    "Unknown",   "Left",       "Right",       "Up",
    "Down",      "Home",       "End",         "Backspace",
    "Delete",    "Enter",      "Escape",      "Tab",
    "Space",     "A",          "B",           "C",
    "D",         "E",          "F",           "G",
    "H",         "I",          "J",           "K",
    "L",         "M",          "N",           "O",
    "P",         "Q",          "R",           "S",
    "T",         "U",          "V",           "W",
    "X",         "Y",          "Z",           "Digit0",
    "Digit1",    "Digit2",     "Digit3",      "Digit4",
    "Digit5",    "Digit6",     "Digit7",      "Digit8",
    "Digit9",    "F1",         "F2",          "F3",
    "F4",        "F5",         "F6",          "F7",
    "F8",        "F9",         "F10",         "F11",
    "F12",       "Comma",      "Period",      "Slash",
    "Semicolon", "Apostrophe", "BracketLeft", "BracketRight",
    "Backslash", "Minus",      "Equal",       "Grave"};
static_assert(static_cast<int>(Key::Grave) == 71);
}  // namespace

std::string ToString(Key key) {
  auto index = static_cast<std::int32_t>(key);
  if (index < 0 || index >= static_cast<std::int32_t>(kKeyNames.size())) return std::to_string(index);
  return std::string(kKeyNames[index]);
}

std::string ToString(KeyModifiers modifiers) {
  auto bits = static_cast<std::int32_t>(modifiers);
  if (bits == 0) return "None";
  if (bits & ~0xF) return std::to_string(bits);
  static constexpr std::pair<KeyModifiers, std::string_view> kFlags[] = {{KeyModifiers::Shift, "Shift"},
                                                                         {KeyModifiers::Control, "Control"},
                                                                         {KeyModifiers::Alt, "Alt"},
                                                                         {KeyModifiers::Super, "Super"}};
  std::string text;
  for (const auto& [flag, name] : kFlags) {
    if (!HasFlag(modifiers, flag)) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

}  // namespace tirsane
