#pragma once

#include "base/Event.h"
#include "tirsane/controls/Button.h"

namespace modules::chat {

// A push-to-talk button: reports the press and the release of the primary button, not only the click.
class HoldButton : public tirsane::Button {
 public:
  base::Event<tirsane::PointerEvent> Pressed;
  base::Event<tirsane::PointerEvent> Released;

  void OnPointerDown(const tirsane::PointerEvent& e) override {
    if (e.Button == tirsane::PointerButton::Left && IsEffectivelyEnabled()) Pressed.Invoke(e);
    tirsane::Button::OnPointerDown(e);
  }
  // A release counts even while disabled, so a press never stays held.
  void OnPointerUp(const tirsane::PointerEvent& e) override {
    if (e.Button == tirsane::PointerButton::Left) Released.Invoke(e);
    tirsane::Button::OnPointerUp(e);
  }
};

}  // namespace modules::chat
