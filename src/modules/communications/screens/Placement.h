#pragma once

#include "tirsane/gfx/Rect.h"

namespace tirsane {
class UiElement;
}

namespace modules::communications {

// How the module's hand-laid pages put a child somewhere or take it away.
class Placement {
 public:
  // Shows the element, aligned in the slot by its own alignment.
  static void In(tirsane::UiElement& element, const tirsane::gfx::Rect& slot);
  // An empty rectangle: the element is neither drawn nor hit and takes no space.
  static void Hide(tirsane::UiElement& element);
  static bool Shown(const tirsane::UiElement& element);
};

}  // namespace modules::communications
