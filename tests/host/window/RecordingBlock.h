/*
 * Provides the scene element that the window tests draw and send input to. It fills its bounds
 * with one colour and keeps each event it receives in public lists, which the tests compare
 * afterwards. Two optional hooks let a test run its own code, or throw, in the middle of drawing
 * or updating.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/scene/UiElement.h"

namespace host::testing {

// A filled rectangle that records the input reaching it.
class RecordingBlock : public tirsane::UiElement {
 public:
  // The vertical offset comes first, the reverse of the window's wheel call: Wheel(2, -1) is
  // recorded as {-1, 2}.
  struct Scroll {
    float DeltaY = 0;
    float DeltaX = 0;
    tirsane::KeyModifiers Modifiers = tirsane::KeyModifiers::None;
    bool operator==(const Scroll&) const = default;
  };

  explicit RecordingBlock(tirsane::gfx::Color color, tirsane::gfx::Rect bounds = {}) : color_(color) {
    SetBounds(bounds);
  }

  void OnDraw(tirsane::gfx::Canvas& canvas) override {
    tirsane::gfx::Paint paint;
    paint.Color = color_;
    canvas.DrawRect(Bounds(), paint);
    // Runs after the fill, so a hook that throws leaves a frame already partly drawn.
    if (onDraw) onDraw(canvas);
  }
  void Update(float elapsedSeconds) override {
    if (onUpdate) onUpdate();
    tirsane::UiElement::Update(elapsedSeconds);
  }
  void OnPointerDown(const tirsane::PointerEvent& e) override { downs.push_back(e); }
  void OnPointerUp(const tirsane::PointerEvent& e) override { ups.push_back(e); }
  void OnClick() override { ++clicks; }
  bool OnKeyDown(const tirsane::KeyEvent& e) override {
    keyDowns.push_back(e);
    return handlesKeys;
  }
  void OnKeyUp(const tirsane::KeyEvent& e) override { keyUps.push_back(e); }
  void OnTextInput(char16_t character) override { text.push_back(character); }
  using UiElement::OnScroll;
  bool OnScroll(float deltaY, float deltaX, tirsane::KeyModifiers modifiers) override {
    scrolls.push_back({deltaY, deltaX, modifiers});
    // Claims the scroll as handled, so a parent block does not record it as well.
    return true;
  }

  std::function<void(tirsane::gfx::Canvas&)> onDraw;
  std::function<void()> onUpdate;
  // What OnKeyDown answers. The key is recorded either way, so a test can decline a key and still
  // see that it arrived.
  bool handlesKeys = true;
  std::vector<tirsane::PointerEvent> downs, ups;
  std::vector<tirsane::KeyEvent> keyDowns, keyUps;
  std::vector<Scroll> scrolls;
  std::u16string text;
  int clicks = 0;

 private:
  tirsane::gfx::Color color_;
};

}  // namespace host::testing
