#pragma once

#include "tirsane/gfx/Rect.h"

namespace tirsane {

class UiElement;

// Places the root element of a window or form inside the window's rectangle.
class WindowLayout {
 public:
  // The root keeps its requested size (even when stretching) and is aligned in the window; a root
  // taller than the window stays at the top when centred.
  static void ArrangeRoot(UiElement& root, const gfx::Rect& window);
};

}  // namespace tirsane
