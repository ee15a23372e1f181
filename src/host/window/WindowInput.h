#pragma once

#include <functional>
#include <optional>

#include "tirsane/gfx/Point.h"
#include "tirsane/scene/Key.h"
#include "tirsane/scene/PointerEvent.h"

namespace tirsane {
class UiScene;
}

namespace host {

// Turns the window's GLFW mouse and keyboard events into calls on the scene. Positions are window
// coordinates, which are the scene's logical pixels. A press, a release and a wheel turn are taken where
// the window's events last put the pointer, in the order they came: behind a slow frame the pointer may
// have moved on since, and where it is now is not where the click was made. The window's callbacks call
// these on the render thread; tests call them directly. While a file dialog of the scene stands open,
// presses, keys, wheel and characters are the dialog's moment, not commands: they are dropped (a queued
// Return cannot open a second dialog). Releases and moves still pass, so nothing is left held down.
class WindowInput {
 public:
  // True while the GLFW key is held; modifiers are read from it, not from the event.
  using KeyState = std::function<bool(int glfwKey)>;
  // Where the pointer is now, asked only until the window's events have placed it.
  using PointerNow = std::function<tirsane::gfx::Point()>;

  WindowInput(tirsane::UiScene& scene, KeyState keyState, PointerNow pointerNow = {});

  void CursorMoved(double x, double y);
  void MouseButton(int glfwButton, int glfwAction);
  void Wheel(double xOffset, double yOffset);
  // Where the events placed the pointer last; where it is now before any did.
  tirsane::gfx::Point Pointer() const;
  void KeyChanged(int glfwKey, int glfwAction);
  // One Unicode character, handed to the focused element as UTF-16 code units.
  void Character(unsigned int codepoint);

  // Shift, Control, Alt and Super, each from its left or right key.
  tirsane::KeyModifiers Modifiers() const;

  // Keys without a toolkit equivalent map to Unknown.
  static tirsane::Key MapKey(int glfwKey);
  // Right and middle keep their meaning; every other button is the left one.
  static tirsane::PointerButton MapButton(int glfwButton);

 private:
  bool DialogStandsOpen() const;

  tirsane::UiScene& scene_;
  KeyState keyState_;
  PointerNow pointerNow_;
  std::optional<tirsane::gfx::Point> pointer_;
};

}  // namespace host
