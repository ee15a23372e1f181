#pragma once

#include "tirsane/scene/UiElement.h"

// A fixture for scripts/check_element_changes.py: a child element with an event of its own.
class Button : public UiElement {
 public:
  base::Event<> Clicked;
  void OnDraw(Canvas& canvas) override {}
};
