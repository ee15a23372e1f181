#pragma once

#include "tirsane/scene/Panel.h"

namespace tirsane {

// The element of a factory template: a transparent panel that stretches whatever it holds over itself.
// Transparent to the pointer too: what it holds takes its own clicks, and a click on content that takes
// none reaches the row beneath.
class FactorySlot : public Panel {
 public:
  FactorySlot() { SetIsHitTestVisible(false); }
  void Layout() override;
};

}  // namespace tirsane
