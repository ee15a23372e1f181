#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/EnumText.h"

namespace tirsane {

// The toolkit's own key codes; the window host maps the windowing library's keys onto them.
// The values are stable: Left through Delete are the keys that auto-repeat.
QX_ENUM(Key, std::int32_t, Unknown = 0, Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape,
        Tab, Space, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0,
        Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7,
        F8, F9, F10, F11, F12, Comma, Period, Slash, Semicolon, Apostrophe, BracketLeft, BracketRight,
        Backslash, Minus, Equal, Grave, Menu, PageUp, PageDown)

QX_ENUM_STYLED(KeyModifiers, std::int32_t, base::EnumStyle<base::EnumFlags>, None = 0, Shift = 1, Control = 2,
               Alt = 4, Super = 8)

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr KeyModifiers operator&(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(KeyModifiers value, KeyModifiers flag) {
  return (value & flag) == flag;
}

// The member name ("Tab", "Digit0"); a value outside the enumeration as its number.
std::string ToString(Key key);
// Flags as the system writes them: "None", "Shift", "Shift, Control"; unknown bits as the number.
std::string ToString(KeyModifiers modifiers);

}  // namespace tirsane
