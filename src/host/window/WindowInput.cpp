/*
 * Forwards GLFW mouse, key and character events to the scene, translating buttons, keys and
 * modifiers on the way. The last cursor position is kept here, and presses, releases and wheel
 * turns are sent with it, so cursor moves have to arrive in order with the other events. Modifiers
 * are polled through the key-state function for each event that carries them. An open file dialog
 * holds back whatever would start something new, while moves and releases go through.
 */
#include "host/window/WindowInput.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <string>

#include "base/Utf16.h"

#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace host {

using tirsane::Key;
using tirsane::KeyModifiers;

WindowInput::WindowInput(tirsane::UiScene& scene, KeyState keyState, PointerNow pointerNow)
    : scene_(scene), keyState_(std::move(keyState)), pointerNow_(std::move(pointerNow)) {}

void WindowInput::CursorMoved(double x, double y) {
  pointer_ = tirsane::gfx::Point{static_cast<float>(x), static_cast<float>(y)};
  scene_.PointerMove(*pointer_);
}

tirsane::gfx::Point WindowInput::Pointer() const {
  // The fallback is not stored, so it is asked again for each event until the first cursor move;
  // with no fallback either, the point is a default one.
  if (pointer_) return *pointer_;
  return pointerNow_ ? pointerNow_() : tirsane::gfx::Point{};
}

void WindowInput::MouseButton(int glfwButton, int glfwAction) {
  tirsane::PointerEvent e{Pointer(), MapButton(glfwButton), Modifiers()};
  if (glfwAction == GLFW_PRESS) {
    // Only the press is held back by a dialog: a button pressed before it opened still gets its
    // release.
    if (!DialogStandsOpen()) scene_.PointerDown(e);
  } else if (glfwAction == GLFW_RELEASE)
    scene_.PointerUp(e);
}

void WindowInput::Wheel(double xOffset, double yOffset) {
  if (DialogStandsOpen()) return;
  // The scene takes the vertical amount before the horizontal one, the reverse of GLFW's order.
  scene_.PointerScroll(Pointer(), static_cast<float>(yOffset), static_cast<float>(xOffset), Modifiers());
}

void WindowInput::KeyChanged(int glfwKey, int glfwAction) {
  Key key = MapKey(glfwKey);
  if (glfwAction == GLFW_PRESS) {
    if (key != Key::Unknown && !DialogStandsOpen()) scene_.KeyDown({key, Modifiers()});
  } else if (glfwAction == GLFW_RELEASE) {
    // Releases are not filtered, neither by a dialog nor for an Unknown key, and they carry no
    // modifiers.
    scene_.KeyUp({key, KeyModifiers::None});
  }
  // GLFW_REPEAT is dropped: the scene repeats held keys itself, on its own clock, and a second source
  // of repeats would restart that clock at the system's rate.
}

void WindowInput::Character(unsigned int codepoint) {
  // Surrogates and values above U+10FFFF are no scalar values and are dropped before the
  // conversion.
  if (!scene_.Focused() || !base::IsScalarValue(codepoint) || DialogStandsOpen()) return;
  std::u16string units;
  // A character beyond U+FFFF becomes two units: U+1F600 is appended as D83D DE00, and both reach
  // the scene in one call.
  base::AppendUtf16(units, codepoint);
  scene_.TypeText(units);
}

bool WindowInput::DialogStandsOpen() const {
  // The service is looked up on each call, and a scene without one counts as having no dialog
  // open.
  const auto& dialogs = scene_.FileDialogs();
  return dialogs && dialogs->IsOpen();
}

KeyModifiers WindowInput::Modifiers() const {
  // Without a key-state function no modifier is ever reported.
  if (!keyState_) return KeyModifiers::None;
  auto held = [this](int left, int right) { return keyState_(left) || keyState_(right); };
  KeyModifiers m = KeyModifiers::None;
  if (held(GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_SHIFT)) m = m | KeyModifiers::Shift;
  if (held(GLFW_KEY_LEFT_CONTROL, GLFW_KEY_RIGHT_CONTROL)) m = m | KeyModifiers::Control;
  if (held(GLFW_KEY_LEFT_ALT, GLFW_KEY_RIGHT_ALT)) m = m | KeyModifiers::Alt;
  if (held(GLFW_KEY_LEFT_SUPER, GLFW_KEY_RIGHT_SUPER)) m = m | KeyModifiers::Super;
  return m;
}

Key WindowInput::MapKey(int glfwKey) {
  // Counts on Key listing its letters, digits and function keys in the same unbroken order as
  // GLFW: GLFW_KEY_C is two past GLFW_KEY_A and so gives the Key two past Key::A. Reordering that
  // enum would break the three ranges below.
  auto offset = [](Key first, int delta) { return static_cast<Key>(static_cast<int>(first) + delta); };
  if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z) return offset(Key::A, glfwKey - GLFW_KEY_A);
  if (glfwKey >= GLFW_KEY_0 && glfwKey <= GLFW_KEY_9) return offset(Key::Digit0, glfwKey - GLFW_KEY_0);
  if (glfwKey >= GLFW_KEY_F1 && glfwKey <= GLFW_KEY_F12) return offset(Key::F1, glfwKey - GLFW_KEY_F1);
  switch (glfwKey) {
    case GLFW_KEY_SPACE:
      return Key::Space;
    case GLFW_KEY_APOSTROPHE:
      return Key::Apostrophe;
    case GLFW_KEY_COMMA:
      return Key::Comma;
    case GLFW_KEY_MINUS:
      return Key::Minus;
    case GLFW_KEY_PERIOD:
      return Key::Period;
    case GLFW_KEY_SLASH:
      return Key::Slash;
    case GLFW_KEY_SEMICOLON:
      return Key::Semicolon;
    case GLFW_KEY_EQUAL:
      return Key::Equal;
    case GLFW_KEY_LEFT_BRACKET:
      return Key::BracketLeft;
    case GLFW_KEY_BACKSLASH:
      return Key::Backslash;
    case GLFW_KEY_RIGHT_BRACKET:
      return Key::BracketRight;
    case GLFW_KEY_GRAVE_ACCENT:
      return Key::Grave;
    case GLFW_KEY_ESCAPE:
      return Key::Escape;
    case GLFW_KEY_MENU:
      return Key::Menu;
    // Both Enter keys become one, so the scene cannot tell the keypad's from the main one.
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
      return Key::Enter;
    case GLFW_KEY_TAB:
      return Key::Tab;
    case GLFW_KEY_BACKSPACE:
      return Key::Backspace;
    case GLFW_KEY_DELETE:
      return Key::Delete;
    case GLFW_KEY_RIGHT:
      return Key::Right;
    case GLFW_KEY_LEFT:
      return Key::Left;
    case GLFW_KEY_DOWN:
      return Key::Down;
    case GLFW_KEY_UP:
      return Key::Up;
    case GLFW_KEY_HOME:
      return Key::Home;
    case GLFW_KEY_END:
      return Key::End;
    case GLFW_KEY_PAGE_UP:
      return Key::PageUp;
    case GLFW_KEY_PAGE_DOWN:
      return Key::PageDown;
    default:
      return Key::Unknown;
  }
}

tirsane::PointerButton WindowInput::MapButton(int glfwButton) {
  switch (glfwButton) {
    case GLFW_MOUSE_BUTTON_RIGHT:
      return tirsane::PointerButton::Right;
    case GLFW_MOUSE_BUTTON_MIDDLE:
      return tirsane::PointerButton::Middle;
    default:
      return tirsane::PointerButton::Left;
  }
}

}  // namespace host
